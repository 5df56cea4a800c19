/*
 * Checks how SingletonMB finds, caches and lets go of its one instance. TestManager leaves the
 * finding to a scene search on the first lookup, while PublishedManager announces itself when it
 * wakes and is never searched for. Once found, a manager is kept until it is destroyed or gives up
 * its place, and a miss is not remembered. A duplicate is therefore noticed only when a search
 * actually runs.
 */
#include <gtest/gtest.h>

#include "core/SingletonMB.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TestManager : public SingletonMB<TestManager> {};

class SingletonMBTest : public EngineTest {};

// Publishes itself when it wakes, unless another one already has; can give its place up.
class PublishedManager : public SingletonMB<PublishedManager> {
 public:
  // Tells the base not to search the scene: until an instance has published itself, Instance()
  // returns null.
  static constexpr bool kPublishesItself = true;
  bool kept = false;
  // Gives the tests a public way to the base's DropAsInstance.
  void GiveUp() { DropAsInstance(); }

 protected:
  // KeepAsInstance returns false when another instance already holds the place, and leaves that
  // one in it.
  void Awake() override { kept = KeepAsInstance(); }
};

// Matched literally, accent and type name included, so it must change along with the base's
// message or the name TestManager.
constexpr const char* kDuplicateWarning = "Il y a plusieurs managers du meme type sur la scène : TestManager";

TEST_F(SingletonMBTest, FindsTheManagerOnceAndCachesIt) {
  EXPECT_EQ(TestManager::Instance(), nullptr) << "never creates one";
  auto* m = GameObject::Create("M")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), m);
  // A second manager added while the first is cached goes unnoticed.
  GameObject::Create("M2")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), m);
  EXPECT_FALSE(Log::Contains(kDuplicateWarning));
}

TEST_F(SingletonMBTest, TwoManagersGiveTheFrenchWarningAndTheFirst) {
  // Nothing has been looked up yet, so the first search meets both managers. It takes the earlier
  // one and warns once.
  auto* first = GameObject::Create("A")->AddComponent<TestManager>();
  GameObject::Create("B")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), first);
  EXPECT_EQ(Log::Count(kDuplicateWarning), 1);
}

TEST_F(SingletonMBTest, InactiveManagerIsNotFound) {
  GameObject* go = GameObject::Create("M");
  go->AddComponent<TestManager>();
  go->SetActive(false);
  // The search covers active objects only, and there is no cached manager to fall back on.
  EXPECT_EQ(TestManager::Instance(), nullptr);
}

TEST_F(SingletonMBTest, APublishedManagerIsFoundOnlyFromItsOwnPublishingOnEvenSwitchedOff) {
  GameObject* go = GameObject::Create("P");
  go->SetActive(false);
  // Added to an inactive object, so Awake is put off until the object is switched on.
  auto* first = go->AddComponent<PublishedManager>();
  EXPECT_EQ(PublishedManager::Instance(), nullptr) << "not awake yet, so not published, and never searched for";
  go->SetActive(true);
  ASSERT_TRUE(first->kept);
  go->SetActive(false);
  EXPECT_EQ(PublishedManager::Instance(), first) << "switched off, it stays the one";
  auto* second = GameObject::Create("P2")->AddComponent<PublishedManager>();
  EXPECT_FALSE(second->kept) << "a second one is refused";
  EXPECT_EQ(PublishedManager::Instance(), first);
  first->GiveUp();
  EXPECT_EQ(PublishedManager::Instance(), nullptr) << "given up, nothing is found although two are there";
  // Since no search runs for this type, a second instance never causes the duplicate warning.
  EXPECT_FALSE(Log::Contains("PublishedManager"));
}

TEST_F(SingletonMBTest, NewScenesManagerIsFoundAfterASwitch) {
  Scenes::Register("WithManager", [] { GameObject::Create("M")->AddComponent<TestManager>(); });
  Scenes::Register("Empty", [] {});
  Scenes::LoadAsync("WithManager");
  Step();
  TestManager* first = TestManager::Instance();
  ASSERT_NE(first, nullptr);
  Ref<TestManager> firstRef(first);
  Scenes::LoadAsync("WithManager");
  Step();
  // The old scene's manager is destroyed by the load, so the cached pointer is dead and the next
  // lookup has to search again.
  EXPECT_FALSE(firstRef);
  TestManager* second = TestManager::Instance();
  ASSERT_NE(second, nullptr);
  Scenes::LoadAsync("Empty");
  Step();
  EXPECT_EQ(TestManager::Instance(), nullptr);
}

TEST_F(SingletonMBTest, SetActiveHidesTheCachedManagersObject) {
  auto* m = GameObject::Create("M")->AddComponent<TestManager>();
  TestManager::SetActive(false);
  EXPECT_FALSE(m->gameObject()->activeSelf());
  // Unlike an inactive manager that was never looked up, this one was cached when SetActive
  // fetched it.
  EXPECT_EQ(TestManager::Instance(), m) << "the cached manager stays cached while hidden";
}

TEST_F(SingletonMBTest, AManagerMissingAtFirstIsFoundOnceCreatedOrSwitchedOn) {
  // Repeated misses must not settle the answer: the manager created later is still found.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TestManager::Instance(), nullptr);
  Step();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  // Active itself but not in the hierarchy. Switching the parent on makes it findable at once,
  // with no step in between.
  auto* late = GameObject::Create("Late", hidden)->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), nullptr) << "under an inactive parent";
  hidden->SetActive(true);
  EXPECT_EQ(TestManager::Instance(), late);
  // Takes the child with it immediately, so the next lookup meets a dead cached manager in the
  // same frame.
  Objects::DestroyImmediate(hidden);
  EXPECT_EQ(TestManager::Instance(), nullptr);
  // Two appearing after the misses: the first one and the warning.
  auto* a = GameObject::Create("A")->AddComponent<TestManager>();
  GameObject::Create("B")->AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), a);
  EXPECT_EQ(Log::Count(kDuplicateWarning), 1);
}

// A type of its own, so that what the template stores per type after quitting does not touch
// TestManager.
class QuitProbe : public SingletonMB<QuitProbe> {};

TEST_F(SingletonMBTest, AfterQuittingNothingFoundIsStillNull) {
  GameObject::Create("Q")->AddComponent<QuitProbe>();
  app().Quit();
  EXPECT_TRUE(QuitProbe::IsQuitting());
  // Removes the only instance after the quit; the lookup must then give null and not create a
  // replacement.
  Objects::DestroyImmediate(Objects::Find("Q"));
  EXPECT_EQ(QuitProbe::Instance(), nullptr);
}

}  // namespace

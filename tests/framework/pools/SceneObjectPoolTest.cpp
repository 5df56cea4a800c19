/*
 * Checks pools that clone a scene object, and the component that sends a clone back after a delay.
 * Pop takes a parked clone or makes one, and Push switches it off and parks it under a container
 * shared through a static call. Static registries find a pool by its template or by one of its
 * clones, so pools from one test must not reach the next. The delay tests step the engine and note
 * the game time of each push.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "framework/pools/PushToPoolAfterDelay.h"
#include "framework/pools/SceneObjectPool.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

class SceneObjectPoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ball = GameObject::Create("Ball");
    // A child makes the template a small hierarchy rather than a single object.
    GameObject::Create("Shine", ball);
  }
  GameObject* ball = nullptr;
};

TEST_F(SceneObjectPoolTest, PopFromAnEmptyPoolGivesAFreshActiveCloneNamedExactlyAsTheTemplate) {
  auto pool = SceneObjectPool::CreatePool(ball);
  ASSERT_TRUE(pool);
  std::vector<std::string> events;
  pool->OnInstanceCreated.AddListener([&](GameObject& g) { events.push_back("created " + g.name()); });
  pool->OnInstancePopped.AddListener([&](GameObject& g) { events.push_back("popped " + g.name()); });
  pool->OnInstancePushed.AddListener([&](GameObject&) { events.push_back("pushed"); });
  GameObject* parent = GameObject::Create("Board");
  // The parent is moved so that world and local placement differ: read as local, x = 1 would end
  // up at 11, but the checks below expect 1.
  parent->transform().SetPosition({10, 0, 0});
  GameObject* b = pool->Pop({1, 2, 3}, Quaternion::Euler({0, 0, 90}), parent);
  ASSERT_NE(b, ball);
  EXPECT_EQ(b->name(), "Ball");
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(b->transform().parent(), &parent->transform());
  EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
  EXPECT_NEAR(b->transform().position().y, 2, 1e-5);
  EXPECT_NEAR(b->transform().eulerAngles().z, 90, 1e-3);
  EXPECT_EQ(pool->ParkedCount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"created Ball", "popped Ball"}));
  EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(b), pool);
  EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(ball), pool);
}

TEST_F(SceneObjectPoolTest, PushParksUnderTheKeptContainerAndPopReturnsTheSameObject) {
  auto pool = SceneObjectPool::CreatePool(ball);
  // Three parked; one popped and pushed back makes three again, and the second Pop leaves the two
  // counted after the scene load.
  pool->Allocate(3);
  EXPECT_EQ(pool->ParkedCount(), 3);
  GameObject* b = pool->Pop({0, 0, 0}, Quaternion::Identity());
  b->transform().SetPosition({4, 5, 0});
  pool->Push(b);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->transform().parent(), &SceneObjectPool::Container()->transform());
  EXPECT_NEAR(b->transform().position().x, 4, 1e-5) << "the world placement stays";
  EXPECT_EQ(pool->Pop({0, 0, 0}, Quaternion::Identity()), b);

  // The container and what is parked in it survive a scene load.
  engine::Scenes::Register("Other", [] {});
  engine::Scenes::LoadAsync("Other");
  // The scene loads asynchronously, so a few steps are needed before looking at what survived.
  Step(3);
  ASSERT_NE(SceneObjectPool::Container(), nullptr);
  EXPECT_EQ(pool->ParkedCount(), 2);
  EXPECT_EQ(SceneObjectPool::Container()->transform().childCount(), 2);
}

TEST_F(SceneObjectPoolTest, ASecondPoolForATemplateIsRefusedAndTheFirstStays) {
  auto pool = SceneObjectPool::CreatePool(ball);
  engine::Log::Clear();
  // A refused pool is reported by a null result and a log line, so callers have to check the
  // pointer.
  EXPECT_EQ(SceneObjectPool::CreatePool(ball), nullptr);
  EXPECT_EQ(engine::Log::Count("[SceneObjectPool] An item with the same key has already been added. Key: Ball"), 1);
  EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(ball), pool);
}

TEST_F(SceneObjectPoolTest, DisposeDestroysTheParkedAndForgetsTheTemplateButNotTheOnesOut) {
  auto pool = SceneObjectPool::CreatePool(ball);
  pool->Allocate(2);
  GameObject* out = pool->Pop({0, 0, 0}, Quaternion::Identity());
  // A Ref can be asked later whether its object is gone; a plain pointer to a destroyed clone
  // could not be.
  engine::Ref<GameObject> parked = SceneObjectPool::Container()->transform().GetChild(0)->gameObject();
  std::vector<std::string> events;
  pool->OnInstanceDisposed.AddListener([&](GameObject&) { events.push_back("instance"); });
  pool->OnPoolDisposed.AddListener([&] { events.push_back("pool"); });
  pool->DisposePool();
  // One step lets a destruction that is put off until the end of a frame take place before the
  // checks.
  Step();
  // Two clones were allocated but one is out, so there is a single "instance" event, and the
  // pool's own event comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"instance", "pool"}));
  EXPECT_FALSE(parked) << "parked clones are destroyed";
  EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(ball), nullptr);
  EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(out), pool) << "one that was out keeps its pool";
  EXPECT_TRUE(out->activeSelf());
  auto again = SceneObjectPool::CreatePool(ball);
  ASSERT_TRUE(again);
  EXPECT_NE(again, pool);
}

TEST_F(SceneObjectPoolTest, PopSkipsAParkedCloneDestroyedElsewhere) {
  auto pool = SceneObjectPool::CreatePool(ball);
  pool->Allocate(2);
  // Child 1 was parked last and would be popped next, so destroying it puts a dead entry where Pop
  // looks first.
  GameObject* top = SceneObjectPool::Container()->transform().GetChild(1)->gameObject();
  engine::Objects::DestroyImmediate(top);
  GameObject* b = pool->Pop({0, 0, 0}, Quaternion::Identity());
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->destroyed());
  // Both entries are used up: the dead one was dropped and the live one handed out.
  EXPECT_EQ(pool->ParkedCount(), 0);
  EXPECT_NE(pool->Pop({0, 0, 0}, Quaternion::Identity()), nullptr) << "an empty pool makes a new one";
}

TEST_F(SceneObjectPoolTest, RegistriesAreNewAtEveryStartUp) {
  auto pool = SceneObjectPool::CreatePool(ball);
  // Gives the instance registry an entry; with this pointer and the template registry that makes
  // three owners.
  pool->Allocate(1);
  EXPECT_EQ(pool.use_count(), 3) << "held here and by both registries";
  Restart();
  EXPECT_EQ(pool.use_count(), 1) << "both registries were made new";
  EXPECT_EQ(SceneObjectPool::Container(), nullptr);
  // The old pointer belongs to the run before the restart, so a new template is made.
  ball = GameObject::Create("Ball");
  EXPECT_NE(SceneObjectPool::CreatePool(ball), nullptr);
}

class PushToPoolAfterDelayTest : public SceneObjectPoolTest {
 protected:
  void SetUp() override {
    SceneObjectPoolTest::SetUp();
    // Set on the template before the pool exists, so that the clones carry the one-second delay.
    ball->AddComponent<PushToPoolAfterDelay>()->DespawnAfter = 1;
    ball->SetActive(false);  // a template waits switched off, like an asset
    pool = SceneObjectPool::CreatePool(ball);
    // Notes pushes made by hand as well as those made by the delay.
    pool->OnInstancePushed.AddListener([this](GameObject&) { pushedAt.push_back(engine::Time::timeAsDouble()); });
  }
  GameObject* Pop() { return pool->Pop({0, 0, 0}, Quaternion::Identity()); }
  std::shared_ptr<SceneObjectPool> pool;
  std::vector<double> pushedAt;
};

TEST_F(PushToPoolAfterDelayTest, ReturnsOneSecondAfterEachPop) {
  // Moves the clock off its start, so a delay counted from zero instead of from the pop would be
  // noticed.
  StepSeconds(0.5);
  double t = engine::Time::timeAsDouble();
  GameObject* b = Pop();
  // At 60 steps a second, 59 steps are about 0.98 s and the clone is still out; two more make 1.02
  // s and it is back. The tolerance of 1.5 / 60 is one and a half steps.
  Step(59);
  EXPECT_TRUE(b->activeSelf());
  Step(2);
  ASSERT_EQ(pushedAt.size(), 1u);
  EXPECT_NEAR(pushedAt[0], t + 1, 1.5 / 60);
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(PushToPoolAfterDelayTest, AnEarlyPushDropsTheWaitAndTheNextPopStartsAnew) {
  double t = engine::Time::timeAsDouble();
  GameObject* b = Pop();
  StepSeconds(0.25);
  pool->Push(b);
  StepSeconds(0.25);
  // The same clone comes back, and with it the same component, so a wait left over from the first
  // pop would still be able to fire.
  EXPECT_EQ(Pop(), b);
  StepSeconds(0.6);  // t + 1.1: the first wait would have fired by now
  EXPECT_EQ(pushedAt.size(), 1u) << "only the manual push";
  // The second pop was at t + 0.5 and is due at t + 1.5; this takes the clock to about t + 1.6.
  StepSeconds(0.5);
  ASSERT_EQ(pushedAt.size(), 2u);
  EXPECT_NEAR(pushedAt[1], t + 1.5, 1.5 / 60);
}

TEST_F(PushToPoolAfterDelayTest, NothingReturnsWhileGameTimeIsPaused) {
  GameObject* b = Pop();
  engine::Time::SetTimeScale(0);
  // Three times the delay, yet steps taken at time scale 0 add no game time, so the wait does not
  // advance.
  StepSeconds(3);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(pushedAt.empty());
  engine::Time::SetTimeScale(1);
  // The pause came right after the pop, so nearly the whole second is still to run.
  StepSeconds(1.1);
  EXPECT_EQ(pushedAt.size(), 1u);
}

TEST_F(PushToPoolAfterDelayTest, AnObjectNoPoolMadeIsLeftWhereItIsWithAWarning) {
  // Keeps the component's default delay, which must end within the 1.1 s stepped below.
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<PushToPoolAfterDelay>();
  engine::Log::Clear();
  StepSeconds(1.1);
  EXPECT_TRUE(loose->activeSelf());
  // A count of exactly 1 also shows that the warning is not repeated on later steps.
  EXPECT_EQ(engine::Log::Count("[SceneObjectPool] 'Loose' was made by no pool"), 1);
}

}  // namespace

/*
 * Loads small scenes by name and looks at which objects are alive afterwards. SetUp registers two
 * builders; a load only takes the request, and the builder runs during a later Step, so each test
 * steps once before it looks. Objects of the old scene go with the next load unless they are roots
 * marked to be kept, and an unknown name leaves an operation that never completes plus a log line.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Marker : Component {};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Scenes::Register("First", [] {
      GameObject* kept = GameObject::Create("Kept");
      kept->AddComponent<Marker>();
      Objects::DontDestroyOnLoad(kept);
      GameObject::Create("Local");
    });
    Scenes::Register("Second", [] { GameObject::Create("SecondOnly"); });
  }
};

TEST_F(SceneTest, LoadCompletesOnALaterFrameAndKeepsMarkedObjects) {
  bool loaded = false;
  auto op = Scenes::LoadAsync("First", [&] { loaded = true; });
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(Objects::Find("Local"), nullptr);
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(Scenes::ActiveName(), "First");
  // Held as Ref, not as raw pointers: the next load destroys Local, and a Ref to a destroyed
  // object tests false instead of dangling.
  Ref<GameObject> kept(Objects::Find("Kept"));
  Ref<GameObject> local(Objects::Find("Local"));
  ASSERT_TRUE(kept && local);

  Scenes::LoadAsync("Second");
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_TRUE(kept) << "kept across the load";
  EXPECT_FALSE(local) << "the old scene's objects are destroyed";
  EXPECT_NE(Objects::Find("SecondOnly"), nullptr);
}

TEST_F(SceneTest, ALoadWithItsOwnBuilderBuildsThatOnceAndTheNextLoadTheRegisteredOne) {
  int value = 0;
  // The builder captures value by reference and runs in the Step below, so value has to outlive
  // that frame.
  Scenes::LoadWith("Second", [&value] {
    value = 7;
    GameObject::Create("BuiltWithValue");
  });
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_EQ(value, 7);
  EXPECT_NE(Objects::Find("BuiltWithValue"), nullptr);
  EXPECT_EQ(Objects::Find("SecondOnly"), nullptr) << "the registered builder is not run as well";

  Scenes::LoadAsync("Second");
  Step();
  EXPECT_EQ(Objects::Find("BuiltWithValue"), nullptr);
  EXPECT_NE(Objects::Find("SecondOnly"), nullptr);
}

TEST_F(SceneTest, ALoadWithItsOwnBuilderOfAnUnknownSceneIsRefused) {
  bool built = false;
  auto op = Scenes::LoadWith("Nowhere", [&built] { built = true; });
  Step();
  EXPECT_FALSE(op->isDone);
  EXPECT_FALSE(built);
  EXPECT_TRUE(Log::Contains("Nowhere"));
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithALogLine) {
  auto op = Scenes::LoadAsync("Nowhere");
  Step();
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(Log::Contains("Nowhere"));
}

TEST_F(SceneTest, OnlyRootObjectsCanBeKept) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  // Refused with a log line, so the child gains no protection and goes with its scene in the load
  // below.
  Objects::DontDestroyOnLoad(child);
  EXPECT_TRUE(Log::Contains("Only root objects"));
  Ref<GameObject> ref(child);
  Scenes::LoadAsync("Second");
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace

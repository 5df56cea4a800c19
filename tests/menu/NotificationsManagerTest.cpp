#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Prefs.h"
#include "menu/NotificationsManager.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class NotificationsManagerTest : public EngineTest {
 protected:
  NotificationsManager* Make() {
    GameObject* go = GameObject::Create("NotificationsManager");
    auto* manager = go->AddComponent<NotificationsManager>();
    manager->GameNotificationsManager = go->AddComponent<GameNotificationsManager>();
    Step();
    return manager;
  }
};

TEST_F(NotificationsManagerTest, InitializeMakesTheBufferAndStartsTheLayerWithTheOneChannel) {
  NotificationsManager* manager = Make();
  EXPECT_FALSE(manager->NotificationsBuffer.has_value());
  GameNotificationsManager& layer = *manager->GameNotificationsManager;
  EXPECT_FALSE(layer.InitializeStarted());

  manager->Initialize();
  ASSERT_TRUE(manager->NotificationsBuffer.has_value());
  EXPECT_TRUE(manager->NotificationsBuffer->empty());
  ASSERT_EQ(layer.Channels().size(), 1u);
  EXPECT_EQ(layer.Channels()[0].id, "main_channel");
  EXPECT_EQ(layer.Channels()[0].name, "Default Game Channel");
  EXPECT_EQ(layer.Channels()[0].description, "Generic notifications");
  EXPECT_FALSE(layer.Initialized());  // the layer reports readiness later
  Step(2);
  EXPECT_TRUE(layer.Initialized());
}

TEST_F(NotificationsManagerTest, TheSwitchIsReadFromThePreferencesAndOnlyOneMeansOn) {
  struct Row {
    const char* name;
    int stored;  // -1: missing
    bool on;
  } rows[] = {{"missing", -1, false}, {"one", 1, true}, {"zero", 0, false}, {"two", 2, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    if (row.stored >= 0) engine::Prefs::SetInt(NotificationsManager::kNotificationsEnabled, row.stored);
    EXPECT_EQ(Make()->IsNotificationsEnabled(), row.on);
  }
}

TEST_F(NotificationsManagerTest, TheManagerIsKeptAcrossSceneLoads) {
  engine::Scenes::Register("NotificationsNext", [] {});
  engine::Ref<NotificationsManager> manager = Make();
  engine::Scenes::LoadAsync("NotificationsNext");
  Step(2);
  ASSERT_EQ(engine::Scenes::ActiveName(), "NotificationsNext");
  EXPECT_TRUE(manager);
}

TEST_F(NotificationsManagerTest, WithoutALayerInitializeIsLogged) {
  auto* manager = GameObject::Create("NotificationsManager")->AddComponent<NotificationsManager>();
  Step();
  manager->Initialize();
  EXPECT_TRUE(manager->NotificationsBuffer.has_value());
  EXPECT_TRUE(engine::Log::Contains("no notification layer"));
}

}  // namespace

#include <gtest/gtest.h>

#include "core/PlaneModeController.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Button.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/MenuManager.h"
#include "menu/MenuScene.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Objects;
using engine::Scenes;

namespace {

class MenuManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    ABTestManager::GlobalConfig.MiniGame = false;  // the level scene itself, whatever the level
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    GameObject* kept = GameObject::Create("Services");
    Objects::DontDestroyOnLoad(kept);
    data = kept->AddComponent<DataManager>();
    clock = kept->AddComponent<TimeManager>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    Scenes::Register("MenuTestLevel", [] { GameObject::Create("LevelMarker"); });
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  void OpenMenu() {
    Scenes::Register(GameScenes::kMenuScene, MenuScene::Build);
    Scenes::LoadAsync(GameScenes::kMenuScene);
    Step(2);
    ASSERT_EQ(Scenes::ActiveName(), GameScenes::kMenuScene);
  }
  engine::Button* PlayButton() { return Objects::Find(MenuScene::kPlayButton)->GetComponent<engine::Button>(); }

  engine::FakePublisherSdk* sdk = nullptr;
  DataManager* data = nullptr;
  TimeManager* clock = nullptr;
};

TEST_F(MenuManagerTest, ThePaintMultiplierFollowsTheLevel) {
  struct Row {
    int level, multiplier;
  } rows[] = {{0, 4}, {5, 4}, {6, 3}, {10, 3}, {11, 2}, {15, 2}, {16, 1}, {400, 1}};
  for (const Row& row : rows) EXPECT_EQ(MenuManager::PaintMultiplierFor(row.level), row.multiplier) << row.level;
}

TEST_F(MenuManagerTest, OpeningTheMenuRecordsTheVisitAndSetsThePaintMultiplier) {
  DataManager::Get<Game::Scripts::Data::GameData>()->Level = 12;
  ASSERT_FALSE(engine::Prefs::HasKey(TimeManager::kAwayTime));
  OpenMenu();
  EXPECT_TRUE(engine::Prefs::HasKey(TimeManager::kAwayTime));
  EXPECT_EQ(ABTestManager::RRenConfigs.PaintMultiplier, 2);
  EXPECT_NE(MenuManager::Instance()->fader.Get(), nullptr);  // handed over by the scene's fader
}

TEST_F(MenuManagerTest, ThePlayButtonOpensTheLevelSceneThroughTheFader) {
  Scenes::Register(GameScenes::kLevelScene, [] { GameObject::Create("LevelMarker"); });
  OpenMenu();
  ASSERT_TRUE(PlayButton()->Click());
  EXPECT_EQ(Scenes::ActiveName(), GameScenes::kMenuScene);  // covered, not yet loading
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == GameScenes::kLevelScene; }, 1));
  EXPECT_TRUE(Objects::Find("LevelMarker"));
}

TEST_F(MenuManagerTest, OfflineBeyondTheAllowedGamesThePlayButtonWaitsForTheNetwork) {
  Scenes::Register(GameScenes::kLevelScene, [] { GameObject::Create("LevelMarker"); });
  GameObject* gateObject = GameObject::Create("PlaneModeController");
  Objects::DontDestroyOnLoad(gateObject);
  auto* gate = gateObject->AddComponent<PlaneModeController>();
  Step();
  sdk->storedGameCount = 1;
  gate->OnNimbrelInitFinished();  // two games counted, one allowed offline
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  OpenMenu();
  PlayButton()->Click();
  StepSeconds(0.5);
  EXPECT_EQ(Scenes::ActiveName(), GameScenes::kMenuScene);
  EXPECT_TRUE(gate->IsPopupShown());
  engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == GameScenes::kLevelScene; }, 3));
}

}  // namespace

/*
 * Brings up the surroundings that a mini-game scene test runs in and hands derived fixtures
 * pointers to the fake SDK, the data manager and the economy manager. SetUp resets the A/B
 * configs, serves the level scene, installs the SDK and a portrait screen, and only then starts
 * the services and calls MiniGameScene::Listen. StartServices is a step of its own, which tests
 * run again after a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "level/CreatRandomLevel.h"
#include "menu/GameScenes.h"
#include "minigames/MiniGameScene.h"
#include "support/EngineTest.h"

// A mini-game scene's surroundings as the scene switch leaves them: the services of the first
// scene, the publisher SDK scripted, a phone's screen, and the level scene's UI pointed at the
// mini-game sessions.
class MiniGameFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    GameScenes::ServeLevelScene();  // its ads, lives, settings and fader are the menu's
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    engine::Screen::SetResolution(1080, 1920);
    StartServices();
    MiniGameScene::Listen();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  void StartServices() {
    engine::GameObject* kept = engine::GameObject::Create("Services");
    engine::Objects::DontDestroyOnLoad(kept);
    data = kept->AddComponent<DataManager>();
    kept->AddComponent<TimeManager>();
    kept->AddComponent<CreatRandomLevel>();
    economy = kept->AddComponent<EconomyManager>();
    kept->AddComponent<FMODAudioManager>();
    Step();
    data->Init();
    // A fatal assertion leaves only this method, so after a timeout Initialize is skipped while
    // SetUp goes on.
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    Nimbrel::Initialize();
  }
  // Dereferences the record without a check, so call it only after StartServices has loaded the
  // data.
  Game::Scripts::Data::GameData& Game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  static engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  int TrackedCount(const std::string& name) const {
    int n = 0;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      // A call recorded without a name reads as an empty string instead of failing the lookup.
      if (call.args.value("name", "") == name) ++n;
    }
    return n;
  }
  // Indexed by colour - 1, since colours run from 1 to 5.
  static constexpr const char* kBallSprites[] = {"BallRed", "BallBlue", "BallGreen", "BallYellow", "BallPurple"};

  engine::FakePublisherSdk* sdk = nullptr;
  DataManager* data = nullptr;
  EconomyManager* economy = nullptr;
};

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/Assets.h"
#include "level/CreatRandomLevel.h"
#include "level/LevelLoader.h"
#include "level/LevelSessionReport.h"
#include "menu/GameScenes.h"
#include "shop/MenuShop.h"
#include "support/EngineTest.h"

// An engine with the saved records loaded and the persistent level helper, the configuration
// back at its defaults; levels can be played from a folder of definitions of the test's own.
class SessionFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    GameScenes::ServeLevelScene();  // its ads, lives, settings and fader are the menu's
    MenuShop::Listen();             // and the menu it goes back to has its shop
    LevelSessionReport::Listen();
    StartServices();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  // The services a level scene finds around it, as the first scene leaves them.
  void StartServices() {
    engine::GameObject* kept = engine::GameObject::Create("Services");
    engine::Objects::DontDestroyOnLoad(kept);
    data = kept->AddComponent<DataManager>();
    clock = kept->AddComponent<TimeManager>();
    modes = kept->AddComponent<CreatRandomLevel>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
  }
  Game::Scripts::Data::GameData& Game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }

  // The assets are read from a folder of the test's own from now on (the kinds table is copied).
  void UseOwnAssets() {
    std::filesystem::path root = assets_.path();
    std::filesystem::create_directories(root / "Levels");
    std::filesystem::create_directories(root / "DOTS");
    std::filesystem::create_directories(root / "Board");
    std::filesystem::copy_file(engine::Assets::Path("Board/kinds.json"), root / "Board/kinds.json");
    engine::Assets::SetRoot(root.string());
  }
  // A small definition whose moves tell it apart.
  static LevelInfo Definition(int moves, LevelDifficulty difficulty = LevelDifficulty::Normal) {
    LevelInfo info;
    info.Grid_Width = info.Grid_Height = 3;
    info.IsRandom = true;
    info.moves = moves;
    info.difficulty = difficulty;
    info.r_Balls = 5;
    info.AvailableColors = {PlayerType::PlayerRed, PlayerType::PlayerBlue};
    info.Tiles.assign(9, TileData{TileType::RandomColor, PlayerType::Random, {}, {}, 0, 0});
    return info;
  }
  void Write(const std::string& name, const LevelInfo& info) {
    std::ofstream(assets_.path() / (name + ".json")) << LevelLoader::ToText(info);
  }

  DataManager* data = nullptr;
  TimeManager* clock = nullptr;
  CreatRandomLevel* modes = nullptr;

 private:
  TempDir assets_;
};

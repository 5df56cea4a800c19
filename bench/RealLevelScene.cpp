/*
 * Brings up the level scene on a square board of a chosen size. The constructor makes the App,
 * which Open then needs: it loads a fixture level, resizes it, hands it over through a custom
 * level loader and steps virtual time until the board rests.
 */
#include "RealLevelScene.h"

#include <optional>

#include "board/GameBoardManager.h"
#include "data/DebugHack.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/CustomLevelLoader.h"
#include "level/LevelGoal.h"
#include "level/LevelLoader.h"
#include "level/LevelScene.h"
#include "menu/GameScenes.h"
#include "shop/InLevelShop.h"

RealLevelScene::RealLevelScene() {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  app_ = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = dir_.str()});
}

std::string RealLevelScene::Open(int n, int seed) {
  engine::Random::InitState(seed);
  std::optional<LevelInfo> level = LevelLoader::Load("Fixtures/jokers9x9");
  if (!level || level->Tiles.empty()) return "no level Fixtures/jokers9x9";
  // Taken by value, because the assign below replaces the list this tile comes from.
  TileData tile = level->Tiles.front();
  level->Grid_Width = level->Grid_Height = n;
  // One copy of the tile per cell: n = 9 gives 81.
  level->Tiles.assign(static_cast<size_t>(n * n), tile);
  // The developer's level override is how a board of any size reaches the real scene.
  DebugHack::AllowInReleaseBuilds = true;
  auto* custom = engine::GameObject::Create("CustomLevelLoader")->AddComponent<CustomLevelLoader>();
  custom->useCustomLevel = true;
  custom->levelSOS = *level;
  GameScenes::Register();
  InLevelShop::Listen();
  engine::Scenes::LoadWith(GameScenes::kLevelScene, LevelScene::Opening(3));
  if (!app_->StepUntil([] { return GameBoardManager::Instance() && LevelGoal::Instance(); }, 5)) {
    return "the level scene was never built";
  }
  // Set only once the instance exists, so board() stays null when an earlier step fails.
  board_ = GameBoardManager::Instance();
  if (!app_->StepUntil([this] { return AutoplayBot::BoardIdle(*board_); }, 10)) return "the board never settled";
  app_->StepSeconds(2);  // the opening's panels and flights
  return {};
}

RealLevelScene::~RealLevelScene() {
  // The App goes first, so the override flag and the configs change back only after it is gone.
  app_.reset();
  DebugHack::AllowInReleaseBuilds = false;
  ABTestManager::ResetConfigs();
}

/*
 * Registers the scenes and their listeners, then picks the scene a run opens with. RegisterScenes
 * has to run before Open, which looks up the level scene among the registered ones and falls back
 * to the first scene without it. A mini-game count goes ahead of a level number.
 */
#include "StartScene.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "menu/BlackoutFader.h"
#include "level/LevelScene.h"
#include "menu/GameScenes.h"
#include "engine/storage/Prefs.h"
#include "minigames/MiniGameScene.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigGameScene.h"
#include "minigames/draw/DrawGameScene.h"
#include "minigames/draw/DrawGoal.h"
#include "shop/InLevelShop.h"
#include "shop/MenuShop.h"

void StartScene::RegisterScenes() {
  GameScenes::Register();
  InLevelShop::Listen();
  MenuShop::Listen();
  engine::Scenes::Register(BlackoutFader::kDrawGameScene, [] {
    DrawGameScene::Build();
    GameScenes::MakeFader(false);
  });
  engine::Scenes::Register(BlackoutFader::kDigGameScene, [] {
    DigGameScene::Build();
    GameScenes::MakeFader(false);
  });
  MiniGameScene::Listen();
}

void StartScene::Open(std::optional<int> level, std::optional<int> drawLevels, std::optional<int> digLevels) {
  // A mini-game opened directly, as after that many of its levels won.
  for (auto [count, key, scene] : {std::tuple{drawLevels, DrawGoal::kDrawLevelNumber, BlackoutFader::kDrawGameScene},
                                   std::tuple{digLevels, DigGameGoal::kDigLevelNumber, BlackoutFader::kDigGameScene}}) {
    // Tests for presence, not value: a count of 0 opens the game as before any win. If both counts
    // were given, drawing would win, being first in the list.
    if (!count) continue;
    // The count reaches the scene through the preferences and replaces the one stored there, so it
    // must be set before the load.
    engine::Prefs::SetInt(key, *count);
    engine::Prefs::SetInt(BlackoutFader::kDrawLevels, 1);
    engine::Scenes::LoadAsync(scene);
    return;
  }
  if (!level) {
    engine::Scenes::LoadAsync(kFirstScene);
    return;
  }
  if (!engine::Scenes::IsRegistered(kLevelScene)) {
    engine::Log::Warning("--level " + std::to_string(*level) + ": there is no level scene; starting at the first scene");
    engine::Scenes::LoadAsync(kFirstScene);
    return;
  }
  engine::Scenes::LoadWith(kLevelScene, LevelScene::Opening(*level));
}

#include "StartScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "menu/BlackoutFader.h"
#include "level/LevelScene.h"
#include "menu/GameScenes.h"
#include "engine/storage/Prefs.h"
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
  DrawGameScene::Listen();
}

void StartScene::Open(std::optional<int> level, std::optional<int> drawLevels) {
  if (drawLevels) {
    engine::Prefs::SetInt(DrawGoal::kDrawLevelNumber, *drawLevels);
    engine::Prefs::SetInt(BlackoutFader::kDrawLevels, 1);
    engine::Scenes::LoadAsync(BlackoutFader::kDrawGameScene);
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

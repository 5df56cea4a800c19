#include "StartScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "level/LevelScene.h"
#include "menu/GameScenes.h"
#include "shop/InLevelShop.h"

void StartScene::RegisterScenes() {
  GameScenes::Register();
  InLevelShop::Listen();
}

void StartScene::Open(std::optional<int> level) {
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

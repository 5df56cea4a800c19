#include "StartScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "menu/GameScenes.h"
#include "shop/InLevelShop.h"

void StartScene::RegisterScenes() {
  GameScenes::Register();
  InLevelShop::Listen();
}

std::string StartScene::Pick(std::optional<int> level) {
  if (!level) return kFirstScene;
  if (!engine::Scenes::IsRegistered(kLevelScene)) {
    engine::Log::Warning("--level " + std::to_string(*level) + ": there is no level scene; starting at the first scene");
    return kFirstScene;
  }
  GameScenes::chosenLevel = *level;
  return kLevelScene;
}

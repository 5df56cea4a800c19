#include "StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

void StartScene::RegisterScenes() {
  // The first scene; the start-up services move in here as they are built.
  engine::Scenes::Register(kFirstScene, [] { engine::GameObject::Create("SplashSceneMaster"); });
}

std::string StartScene::Pick(std::optional<int> level) {
  if (level) {
    engine::Log::Warning("--level " + std::to_string(*level) + ": the level scene cannot be opened on a level yet; " +
                         "starting at the first scene");
  }
  return kFirstScene;
}

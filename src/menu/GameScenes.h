#pragma once

#include "level/LevelScene.h"

class BlackoutFader;

// The game's scenes, registered in one place: the first scene, the menu and the level scene.
class GameScenes {
 public:
  static constexpr const char* kFirstScene = "Splash";
  static constexpr const char* kMenuScene = LevelScene::kMenuScene;
  static constexpr const char* kLevelScene = LevelScene::kName;

  // Registers every scene.
  static void Register();
  // Points the level session's menu hooks (GameMenuManager::menuHooks) at the menu; every App
  // does this at start.
  static void ServeLevelScene();
  // The full-screen black overlay of a scene, with its fader and loading text.
  static BlackoutFader* MakeFader(bool isLoading);
};

#pragma once

class BlackoutFader;

// The game's scenes, registered in one place: the first scene, the menu and the level scene.
class GameScenes {
 public:
  static constexpr const char* kFirstScene = "Splash";
  static constexpr const char* kMenuScene = "Menu";
  static constexpr const char* kLevelScene = "Game";

  // Registers every scene.
  static void Register();
  // The full-screen black overlay of a scene, with its fader and loading text.
  static BlackoutFader* MakeFader(bool isLoading);
};

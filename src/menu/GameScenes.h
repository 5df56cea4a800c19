#pragma once

#include <optional>

class BlackoutFader;

// The game's scenes, registered in one place: the first scene, the menu and the level scene.
class GameScenes {
 public:
  static constexpr const char* kFirstScene = "Splash";
  static constexpr const char* kMenuScene = "Menu";
  static constexpr const char* kLevelScene = "Game";

  // Registers every scene.
  static void Register();
  // The saga level the level scene opens; without one, the level after the last cleared.
  static inline std::optional<int> chosenLevel;

  // The full-screen black overlay of a scene, with its fader and loading text.
  static BlackoutFader* MakeFader(bool isLoading);

 private:
  static void BuildLevelScene();
};

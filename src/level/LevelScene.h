#pragma once

#include <optional>

#include "engine/core/Scenes.h"

// The level scene "Game": the session managers (the goal manager chooses the definition when
// the scene wakes), the board, the heads-up display, the idle hint, the resting bonus and the
// fader that leads back to the menu.
class LevelScene {
 public:
  static constexpr const char* kName = "Game";
  // The scene a level goes back to.
  static constexpr const char* kMenuScene = "Menu";
  // The preference set while the drawing game is played in its place.
  static constexpr const char* kDrawLevels = "DrawLevels";

  // startLevel plays that saga level's definition instead of the one after the last cleared.
  static void Build(std::optional<int> startLevel = std::nullopt);
  // The scene's builder opened on saga level `level`, for Scenes::LoadWith: the level travels
  // with the load from the one place that chose it.
  static engine::Scenes::Builder Opening(int level);
  // The scene built again on the level it was opened with (a retry, a reload after a setting):
  // empty, so the registered builder (the saga's next), when it was opened without one.
  static engine::Scenes::Builder Again();
};

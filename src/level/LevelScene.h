#pragma once

#include <optional>

// The level scene "Game": the session managers (the goal manager chooses the definition when
// the scene wakes), the board, the heads-up display, the idle hint, the resting bonus and the
// fader that leads back to the menu.
class LevelScene {
 public:
  // startLevel plays that saga level's definition instead of the one after the last cleared.
  static void Build(std::optional<int> startLevel = std::nullopt);
};

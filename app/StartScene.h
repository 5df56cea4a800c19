#pragma once

#include <optional>

#include "menu/GameScenes.h"

// The scenes the executable knows and the one it opens first. This is the one place that
// decides where a run starts: the play command, --level and the screenshot mode all go
// through it.
class StartScene {
 public:
  static constexpr const char* kFirstScene = GameScenes::kFirstScene;
  static constexpr const char* kLevelScene = GameScenes::kLevelScene;

  static void RegisterScenes();
  // Opens the first scene; with a level number, the level scene on that level; with a count of
  // drawing (digging) levels won, the drawing (digging) scene at that count.
  static void Open(std::optional<int> level, std::optional<int> drawLevels = std::nullopt,
                   std::optional<int> digLevels = std::nullopt);
};

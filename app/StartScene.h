#pragma once

#include <optional>
#include <string>

// The scenes the executable knows and the one it opens first. This is the one place that
// decides where a run starts: the play command, --level and the screenshot mode all go
// through it.
class StartScene {
 public:
  static constexpr const char* kFirstScene = "Splash";
  static constexpr const char* kLevelScene = "Game";

  static void RegisterScenes();
  // The first scene; with a level number, the level scene once it can be opened on a chosen
  // level (until then a note is logged and the run starts at the first scene).
  static std::string Pick(std::optional<int> level);
};

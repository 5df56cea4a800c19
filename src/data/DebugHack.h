#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The hidden developer mode of the settings screen ("DebugHack" = 1) with its slide-out panel.
// Players never reach it: the tools work only in debug builds, or in a release build whose
// program switched AllowInReleaseBuilds on (off by default). Elsewhere the taps do nothing and
// the panel stays hidden, whatever the stored preference says.
class DebugHack : public engine::Component {
 public:
  static constexpr const char* kDebugHackKey = "DebugHack";
  static inline bool AllowInReleaseBuilds = false;

  // The developer tools may be used in this build.
  static bool ToolsAllowed();
  // The tools are allowed and the developer mode is switched on.
  static bool IsDeveloperMode();

  int x = 0;
  int Y = 0;
  std::string local;
  engine::Ref<engine::Text> localText;
  engine::Ref<engine::Text> winSteak;
  bool shown = false;
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::GameObject> child;
  std::string levelToSkip;

  void AddX();
  // With ten or more AddX before it, toggles the developer mode.
  void AddY();
  void ShowDebug();
  // Level = n + 100 and DotsLevels = n - 1 for the whole number n in levelToSkip.
  void SkipLevel();
  void ActiveWinStreak();

 protected:
  void Start() override;

 private:
  void UpdateValue();
};

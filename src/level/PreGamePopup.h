#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Opens the pre-level booster pop-up (in the menu before a level, in the level scene after a
// loss) and runs the continuation of its play button.
class PreGamePopup : public SingletonMB<PreGamePopup> {
 public:
  static constexpr const char* kTemplate = "PreGamePopupContent";
  // The pop-up's buttons (the autoplay and tests find them by these names).
  static constexpr const char* kPlayButton = "PreGamePlayButton";
  static constexpr const char* kCloseButton = "PreGameCloseButton";

  std::string popupPrefab = kTemplate;
  engine::Ref<engine::GameObject> selectedPopup;
  engine::Callback<> onStart;

  // Registers the pop-up's template (once per run; the content is built in code).
  static void RegisterTemplate();

  void OpenPopup(engine::Callback<> start);
  void PlayGame();
  void ExitPopup();
};

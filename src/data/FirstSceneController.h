#pragma once

#include "engine/core/Component.h"

// The first scene's controller as the start-up sees it: the start-up sits below the menu, so
// the menu's controller registers itself here and the start-up's last step calls it.
class FirstSceneController : public engine::Component {
 public:
  // Leaves the first scene for the menu.
  virtual void ReplaceGameScene() = 0;
};

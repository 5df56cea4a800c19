#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Tessarine::UIFramework {

// One screen's registration: the template object (whose UIScreenBase's class names the
// screen) and how the layer treats it.
struct ScreenInfo {
  engine::Ref<engine::GameObject> Template;
  bool LoadOnDemand = false;
  bool DestroyOnClose = false;
  bool CloseWithEscape = false;
  bool CloseWithBgClick = false;
};

}  // namespace Tessarine::UIFramework

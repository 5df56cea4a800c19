#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "framework/ui/LayerType.h"
#include "framework/ui/ScreenInfo.h"

namespace Tessarine::UIFramework {

struct LayerInfo {
  std::string Name;
  Tessarine::UIFramework::LayerType LayerType = LayerType::Panel;
  // Overwritten from the settings whenever the frame creates the layer.
  engine::Color BackgroundBlockerColor{0, 0, 0, 0.75f};
  std::vector<ScreenInfo> Screens;
};

}  // namespace Tessarine::UIFramework

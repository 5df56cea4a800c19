/*
 * Tells panel layers from pop-up layers; LayerInfo defaults to Panel.
 */
#pragma once

namespace Tessarine::UIFramework {

enum class LayerType { Panel = 0, Popup = 1 };

}  // namespace Tessarine::UIFramework

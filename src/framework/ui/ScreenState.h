/*
 * Names a screen's stages from opening through to closed.
 */
#pragma once

namespace Tessarine::UIFramework {

enum class ScreenState { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

}  // namespace Tessarine::UIFramework

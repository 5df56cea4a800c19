#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The display: its size in pixels, the part not covered by notches and rounded corners, and
// whether it may dim. Set by the window backend (or a test); read by cameras and the UI.
class Screen {
 public:
  // sleepTimeout values: keep the screen awake, or leave dimming to the device's settings.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static int width();
  static int height();
  static void SetResolution(int width, int height);

  // In pixels from the bottom-left corner; the full screen until set.
  static Rect safeArea();
  static void SetSafeArea(Rect area);

  static float dpi();
  static void SetDpi(float dpi);

  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);

  // Portrait phone defaults.
  static void Reset();
};

}  // namespace engine

#pragma once

#include "engine/input/Input.h"

// The drawing input's view of the fingers on the screen.
class TouchUtility {
 public:
  static int TouchCount() { return engine::Input::touchCount(); }
  static engine::Touch GetTouch(int index) { return engine::Input::GetTouch(index); }
};

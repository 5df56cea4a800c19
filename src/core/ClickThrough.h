#pragma once

#include "engine/present/ui/EventSystem.h"

// The scene's input module, able to replay a whole tap where the pointer is now.
class ClickThrough : public engine::EventSystem {
 public:
  // A press and release in one step at the current pointer position.
  void ResimulateClick();
};

#pragma once

#include "engine/core/Component.h"

// Glides its object to a world height: to 0 when it starts, to any height on ScrollTo.
class ScrollToValue : public engine::Component {
 public:
  static constexpr float kDuration = 0.2f;

  void ScrollTo(float value);

 protected:
  void Start() override { ScrollTo(0); }
};

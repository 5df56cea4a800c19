#pragma once

#include "engine/core/Component.h"

// Moves its widget down, clear of a notch, on screens whose safe area is shorter than the screen.
class SafeAreaUIAdjust : public engine::Component {
 public:
  static constexpr float kNotchOffset = 50;

 protected:
  void Start() override;
};

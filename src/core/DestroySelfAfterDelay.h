#pragma once

#include "engine/core/Component.h"

// Destroys its object DelayTillDestroy seconds after it starts.
class DestroySelfAfterDelay : public engine::Component {
 public:
  float DelayTillDestroy = 2;

 protected:
  void Start() override;
};

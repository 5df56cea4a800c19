#pragma once

#include "engine/core/Component.h"

// Keeps its object hidden for `delay` seconds after it is created.
class ActiveAfterDelay : public engine::Component {
 public:
  float delay = 0;

 protected:
  void Awake() override;
};

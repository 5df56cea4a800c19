#pragma once

#include "engine/core/Component.h"

// Keeps its object across scene loads.
class dontDistroy : public engine::Component {
 protected:
  void Start() override;
};

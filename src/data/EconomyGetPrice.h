#pragma once

#include "engine/core/Component.h"

// A price label: when it starts it shows the configured booster price (value 3) or lives price
// (value 4) in the text widget on the same object; any other value leaves the text alone.
class EconomyGetPrice : public engine::Component {
 public:
  int value = 0;

 protected:
  void Start() override;
};

#pragma once

#include "engine/core/Component.h"

// Gives its object's layout element a fixed preferred height shortly after it starts, once the
// layouts around it have had their first pass.
class LayoutElementWH : public engine::Component {
 public:
  static constexpr double kDelay = 0.01;

  int fixH = 1200;

 protected:
  void Start() override;

 private:
  void Apply();
};

#pragma once

#include "engine/core/Component.h"

// Hides its object when it starts while the build has store purchases disabled.
class HideForChina : public engine::Component {
 protected:
  void Start() override;
};

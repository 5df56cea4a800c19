#pragma once

#include "engine/core/Component.h"

// Hides its own object in a frame in which the back key (Escape) goes down.
class ExitBackAndroid : public engine::Component {
 protected:
  void Update() override;
};

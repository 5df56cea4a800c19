#pragma once

#include "engine/core/Component.h"

// Shows its object only while the closed-triangle shape is switched on in the remote configuration.
class AbCustomSwitch : public engine::Component {
 protected:
  void Start() override;
};

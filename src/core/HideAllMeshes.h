#pragma once

#include "engine/core/Component.h"

// Switches off every mesh renderer of its object and its children when it starts.
class HideAllMeshes : public engine::Component {
 protected:
  void Start() override;
};

#pragma once

#include "engine/core/Component.h"

// A cloud that drifts right across the race's progress panel and comes back in from the left.
class SpaceMissionCloudController : public engine::Component {
 public:
  float CloudRange = 0;  // computed at start
  float CloudSpeed = 1;  // units per frame, set in the scene

 protected:
  void Start() override;
  void Update() override;
};

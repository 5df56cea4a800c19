#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BallManager;

// One clover: whether it has landed since the last clover phase and the group it blasts.
class HexaBall : public engine::Component {
 public:
  bool dropped = false;
  // Started a group blast or was taken into another clover's group: starts none of its own.
  bool blasted = false;
  // The group this clover blasts, itself included.
  std::vector<engine::Ref<BallManager>> linkedBalls;
};

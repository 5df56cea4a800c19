#pragma once

#include "engine/core/Component.h"

// A green ball that falls behind the weekday ladder's panels and comes back in at the top.
class RurorOrozudBallController : public engine::Component {
 public:
  static constexpr float BALL_RANGE = 384;
  static constexpr float kSideRange = 256;
  float BallSpeed = 2;  // units per frame

 protected:
  void Update() override;
};

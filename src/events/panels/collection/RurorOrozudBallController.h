#pragma once

#include "engine/core/Component.h"
#include "engine/util/Random.h"

// A green ball that falls behind the weekday ladder's panels and comes back in at the top.
class RurorOrozudBallController : public engine::Component {
 public:
  static constexpr float BALL_RANGE = 384;
  static constexpr float kSideRange = 256;
  float BallSpeed = 2;  // units per frame

 protected:
  void Update() override;

 private:
  // A decoration draws from its own sequence, so that the game's shared draws stay as they were.
  engine::Random::Generator random_;
};

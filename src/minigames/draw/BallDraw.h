#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// One ball of a drawing level, on the child of the ball object (same tag "ColorN"). The ball
// object carries the collider the touch ray hits; this child is what the pen touches.
class BallDraw : public engine::Component {
 public:
  static constexpr double kNumberDelay = 0.1;

  int color = 1;
  float radius = 0.45f;  // what the pen touches, in world units
  bool isConnected = false;
  engine::Ref<BallDraw> OtherBall;
  int ballID = 0;  // the number of the strokes started from this ball
  engine::Ref<engine::GameObject> Hand;

  // Takes the stroke number after the last ball that took one.
  void InitBall();
  engine::GameObject* Ball() const;  // the ball object (the parent)

 protected:
  void Start() override;
};

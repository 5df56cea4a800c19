#pragma once

#include <functional>

namespace engine {
class Transform;
}

// The flights of reward icons onto their counters.
class UtilsTween {
 public:
  // After `delay` seconds of real time, flies tranOb to where target is then, along a Catmull-Rom
  // curve through a random control point (x within +-22.3 x CurvX, y within 4..7.25 x CurvY of the
  // start) at `speed` units per second, easing in. On arrival the target pops to 1.2 and back to 1
  // in 0.1 s and onComplete runs. Nothing when either is missing; the flight ends quietly when
  // tranOb is destroyed.
  static void MoveWithCurve(engine::Transform* tranOb, engine::Transform* target, int speed, float delay, float CurvX,
                            float CurvY, std::function<void()> onComplete = {});
  // After 0.3 s, a 0.8 s jump (150 units high) onto where Target is now; on landing the icon is
  // hidden, the haptic pulse plays, stars burst at the target and OnComplete runs.
  static void DoJump(engine::Transform* ObjectTransform, engine::Transform* Target,
                     std::function<void()> OnComplete = {});

  static constexpr float kCurveSpreadX = 22.3f;
  static constexpr float kCurveMinY = 4.0f;
  static constexpr float kCurveMaxY = 7.25f;
  static constexpr float kArrivalPop = 1.2f;
  static constexpr float kArrivalPopTime = 0.1f;
  static constexpr float kJumpPower = 150;
  static constexpr float kJumpDuration = 0.8f;
  static constexpr float kJumpDelay = 0.3f;
};

#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
struct Contact2D;
}

// The balls' colours as the templates name them; the rules go by the ball's tag.
enum class BallColor { Empty = 0, Blue = 1, Red = 2, Green = 3, Yellow = 4, Purple = 5 };

// One ball of a digging level, on an object with a dynamic circle body and a "Color1".."Color5"
// tag. While the level is in play each contact counts: a fast one gives a haptic, a ball of its
// own colour connects both, a ball of another colour loses the level a second later.
class DigBall : public engine::Component {
 public:
  static constexpr float kHapticSpeed = 2;
  static constexpr double kFailDelay = 1.0;

  BallColor Color = BallColor::Empty;
  bool Connected = false;

  // Counts this ball once for its colour.
  void ConnectBall();
  void OnContact(const engine::Contact2D& contact);

 protected:
  void Awake() override;
};

#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

// A mini-game's passing icon (an error cross, a connection mark): a copy of a hidden template
// fades in over 0.2 s at (x, y, -1.81), fades out over 0.4 s after a second and goes at 1.4 s.
class MiniGameIcon {
 public:
  static constexpr float kZ = -1.81f;
  static constexpr float kFadeIn = 0.2f;
  static constexpr float kFadeOut = 0.4f;
  static constexpr float kHold = 1.0f;
  static constexpr double kLife = 1.4;

  // The copy, made under parent.
  static engine::GameObject* Show(engine::GameObject* icon, engine::GameObject* parent, engine::Vector3 at);
};

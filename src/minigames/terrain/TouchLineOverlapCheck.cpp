#include "minigames/terrain/TouchLineOverlapCheck.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
}

TouchLineOverlapCheck::TouchLineOverlapCheck(engine::Vector2 p, engine::Vector2 q) {
  engine::Vector2 d = q - p;
  float len = d.Magnitude();
  // Callers move at least the skip distance; a zero move keeps the flat line of no direction.
  if (len <= 0) return;
  a = -d.y / len;
  b = d.x / len;
  c = -(a * p.x + b * p.y);
  angle = std::atan2(d.y, d.x) * kDegrees;
  // Moves up-left or down-right turn the other way; an exactly level move (d.y 0) is neither.
  bool mirrored = d.y != 0 && d.x / d.y < 0;
  float s = mirrored ? angle : -angle;
  dividend = std::fabs(std::cos((s + 45.f) / kDegrees) * 0.71428573f);
}

float TouchLineOverlapCheck::Distance(engine::Vector2 point) const { return std::fabs(a * point.x + b * point.y + c); }

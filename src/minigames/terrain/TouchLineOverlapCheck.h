#pragma once

#include "engine/math/Vector2.h"

// The line of a finger's move from the previous to the current point, normalised so that
// |a x + b y + c| is a point's distance to it, with the move's direction and the factor that
// widens a block's half size for that direction.
struct TouchLineOverlapCheck {
  float a = 0, b = 0, c = 0;
  float angle = 0;  // degrees
  float dividend = 1;

  TouchLineOverlapCheck() = default;
  TouchLineOverlapCheck(engine::Vector2 p, engine::Vector2 q);
  float Distance(engine::Vector2 point) const;
};

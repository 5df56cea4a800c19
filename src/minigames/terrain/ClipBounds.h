#pragma once

#include "engine/math/Vector2.h"

// The box a brush covers, in world units relative to the terrain's lower-left corner.
struct ClipBounds {
  engine::Vector2 lowerPoint;
  engine::Vector2 upperPoint;
};

#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A vector's component by axis (0 = x, 1 = y), for code that works the same on both axes.
inline float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine

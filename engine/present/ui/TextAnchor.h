#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Where content sits in its box: text in a text widget, children in a layout group.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor as fractions of the box: x from the left, y from the top (0, 0.5 or 1).
constexpr Vector2 AnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine

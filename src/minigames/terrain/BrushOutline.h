#pragma once

#include <polyclipping/clipper.hpp>

#include "engine/math/Vector2.h"
#include "minigames/terrain/ClipBounds.h"
#include "minigames/terrain/TouchLineOverlapCheck.h"

// The shapes brushes cut, in the terrain's integer unit, turning clockwise.
class BrushOutline {
 public:
  // n points from the bottom of the circle.
  static void Circle(engine::Vector2 centre, float radius, int segmentCount, ClipperLib::Path& out);
  // Half a circle behind p and half a circle ahead of q, joined by straight sides: n + 2 points.
  static void Capsule(engine::Vector2 p, engine::Vector2 q, const TouchLineOverlapCheck& line, float radius,
                      int segmentCount, ClipperLib::Path& out);

  static ClipBounds CircleBounds(engine::Vector2 centre, float radius);
  static ClipBounds CapsuleBounds(engine::Vector2 p, engine::Vector2 q, float radius);
  // Whether a circle's box reaches the square of the given centre and side.
  static bool CircleOverlaps(engine::Vector2 centre, float radius, engine::Vector2 blockCentre, float size);
  static bool CapsuleOverlaps(const TouchLineOverlapCheck& line, float radius, engine::Vector2 blockCentre,
                              float size);
};

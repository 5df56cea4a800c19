#pragma once

#include <vector>

#include "engine/math/Vector2.h"

// Geometry tests of the link rules, on grid coordinates (x, z) as floats. Two points are equal
// when their squared distance is below 1e-10.
class UtilsMath {
 public:
  // Right angle at b: (b - a) . (b - c) is exactly 0.
  static bool IsOrthogonal(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
  // Right angles at b, c and d, in that order.
  static bool IsRectangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);
  static bool IsRectangleAnyOrder(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);
  // An axis-aligned loop of any even length (4 or more points): its extreme corners form a
  // rectangle. A rotated square does not pass.
  static bool IsRectanglePoints(const std::vector<engine::Vector2>& points);
  // The first four of an even count (4 or more) of points form a rectangle in any orientation.
  static bool IsAnyRectanglePoints(const std::vector<engine::Vector2>& points);
  // Exactly three points.
  static bool IsThreePoints(const std::vector<engine::Vector2>& points);

  static int RangeMapInt(int value, int fromMin, int fromMax, int toMin, int toMax);
  static float RangeMapFloat(float value, float fromMin, float fromMax, float toMin, float toMax);
  // Sum of the squares of the truncated absolute coordinate differences.
  static int Distance(engine::Vector2 a, engine::Vector2 b);
  static bool Check4PointsSquare(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);
  static bool LookForSquare(const std::vector<engine::Vector2>& points, int n);

  static bool Same(engine::Vector2 a, engine::Vector2 b);
};

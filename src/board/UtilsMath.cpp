/*
 * Tests whether linked grid points form a rectangle, square or triple, and maps numbers between
 * ranges. The rectangle tests all come down to IsOrthogonal, and they reject repeated corners
 * first because a zero-length side also counts as a right angle. The square test compares squared
 * integer distances, so it needs no square root.
 */
#include "board/UtilsMath.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

using engine::Vector2;

bool UtilsMath::Same(Vector2 a, Vector2 b) {
  Vector2 d = a - b;
  return Vector2::Dot(d, d) < 1e-10f;
}

bool UtilsMath::IsOrthogonal(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Dot(b - a, b - c) == 0; }

bool UtilsMath::IsRectangle(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // Three right angles force the fourth.
  return IsOrthogonal(a, b, c) && IsOrthogonal(b, c, d) && IsOrthogonal(c, d, a);
}

bool UtilsMath::IsRectangleAnyOrder(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // Each order puts a different point opposite d (b, c, then a), which covers every way to pair up
  // the diagonals.
  return IsRectangle(a, b, c, d) || IsRectangle(b, c, a, d) || IsRectangle(c, a, b, d);
}

bool UtilsMath::IsRectanglePoints(const std::vector<Vector2>& points) {
  if (points.size() < 4 || points.size() % 2 != 0) return false;
  // The four corners in one pass: each starts at its own point and is replaced by every point at
  // least as far in both of its directions (the bot asks this for every loop it tries).
  Vector2 a = points[0], b = points[1], c = points[2], d = points[3];
  // For the ring around a 3x3 block, a, b, c and d end at (0,2), (0,0), (2,2) and (2,0). That is
  // not the order around the loop, hence the any-order test below.
  for (Vector2 p : points) {
    if (p.x <= a.x && p.y >= a.y) a = p;
    if (p.x <= b.x && p.y <= b.y) b = p;
    if (p.y >= c.y && p.x >= c.x) c = p;
    if (p.x >= d.x && p.y <= d.y) d = p;
  }
  const Vector2 corners[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      // The diamond (1,0), (2,1), (1,2), (0,1) fails here, as a and c both end at (1,2).
      if (Same(corners[i], corners[j])) return false;
    }
  }
  return IsRectangleAnyOrder(a, b, c, d);
}

bool UtilsMath::IsAnyRectanglePoints(const std::vector<Vector2>& points) {
  if (points.size() < 4 || points.size() % 2 != 0) return false;
  for (size_t i = 0; i < 4; ++i) {
    for (size_t j = i + 1; j < 4; ++j) {
      if (Same(points[i], points[j])) return false;
    }
  }
  return IsRectangleAnyOrder(points[0], points[1], points[2], points[3]);
}

bool UtilsMath::IsThreePoints(const std::vector<Vector2>& points) {
  engine::Log::Debug("shape points: " + std::to_string(points.size()));
  return points.size() == 3;
}

int UtilsMath::RangeMapInt(int value, int fromMin, int fromMax, int toMin, int toMax) {
  if (fromMax == fromMin) return toMin;
  // Integer division drops the fraction and nothing is clamped: from 0..10 to 0..3, 5 gives 1 and
  // 20 gives 6.
  return toMin + (value - fromMin) * (toMax - toMin) / (fromMax - fromMin);
}

float UtilsMath::RangeMapFloat(float value, float fromMin, float fromMax, float toMin, float toMax) {
  if (fromMax == fromMin) return toMin;
  return toMin + (value - fromMin) * (toMax - toMin) / (fromMax - fromMin);
}

int UtilsMath::Distance(Vector2 a, Vector2 b) {
  int dx = static_cast<int>(std::fabs(a.x - b.x));
  int dz = static_cast<int>(std::fabs(a.y - b.y));
  return dx * dx + dz * dz;
}

bool UtilsMath::Check4PointsSquare(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  int d2 = Distance(a, b), d3 = Distance(a, c), d4 = Distance(a, d);
  if (d2 == 0 || d3 == 0 || d4 == 0) return false;
  // In a square, two corners are equally near a and the third is at twice that squared distance.
  // For (0,0), (1,0), (0,1), (1,1) the values are 1, 1 and 2. Each line takes a different point as
  // the one opposite a.
  if (d2 == d3 && 2 * d2 == d4 && 2 * Distance(b, d) == Distance(b, c)) return true;
  if (d3 == d4 && 2 * d3 == d2 && 2 * Distance(c, b) == Distance(c, d)) return true;
  if (d2 == d4 && 2 * d2 == d3 && 2 * Distance(b, c) == Distance(b, d)) return true;
  return false;
}

bool UtilsMath::LookForSquare(const std::vector<Vector2>& points, int n) {
  if (n != 4 || points.size() < 4) return false;
  return Check4PointsSquare(points[0], points[1], points[2], points[3]);
}

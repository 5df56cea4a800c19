/*
 * Turns brush positions into integer outlines for clipping, and gives the boxes and overlap tests
 * that pick the blocks to clip. Inputs are floats relative to the terrain, and angles are in
 * degrees until OnCircle converts them.
 */
#include "minigames/terrain/BrushOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "minigames/terrain/VectorEx.h"

using engine::Vector2;

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.f;

ClipperLib::IntPoint OnCircle(Vector2 centre, float radius, float degrees) {
  float t = degrees * kRadians;
  return {VectorEx::ToInt64(centre.x + radius * std::cos(t)), VectorEx::ToInt64(centre.y + radius * std::sin(t))};
}

}  // namespace

void BrushOutline::Circle(Vector2 centre, float radius, int segmentCount, ClipperLib::Path& out) {
  out.clear();
  // Fewer than three points would enclose no area.
  const int n = std::max(segmentCount, 3);
  for (int i = 0; i < n; ++i) {
    // With four segments the angles are -90, -180, -270 and -360: bottom, left, top, right.
    out.push_back(OnCircle(centre, radius, -90.f - 360.f * static_cast<float>(i) / static_cast<float>(n)));
  }
}

void BrushOutline::Capsule(Vector2 p, Vector2 q, const TouchLineOverlapCheck& line, float radius, int segmentCount,
                           ClipperLib::Path& out) {
  out.clear();
  const int n = std::max(segmentCount, 2);
  auto at = [&](Vector2 c, int i) {
    out.push_back(OnCircle(c, radius, line.angle + 270.f - 360.f * static_cast<float>(i) / static_cast<float>(n)));
  };
  // With angle 0 and n = 4, p gets bottom, left, top and q gets top, right, bottom. Index n / 2 is
  // used at both centres, which makes one straight side; closing the path makes the other.
  for (int i = 0; i <= n / 2; ++i) at(p, i);
  for (int i = n / 2; i <= n; ++i) at(q, i);
}

ClipBounds BrushOutline::CircleBounds(Vector2 centre, float radius) {
  return {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
}

ClipBounds BrushOutline::CapsuleBounds(Vector2 p, Vector2 q, float radius) {
  return {{std::min(p.x, q.x) - radius, std::min(p.y, q.y) - radius},
          {std::max(p.x, q.x) + radius, std::max(p.y, q.y) + radius}};
}

bool BrushOutline::CircleOverlaps(Vector2 centre, float radius, Vector2 blockCentre, float size) {
  // Each axis is tested alone: radius 0.6 and side 2 overlap at a distance of 1.5, since 1.5 - 0.6
  // - 1 = -0.1. A circle near a corner may pass without reaching the square.
  return std::fabs(centre.x - blockCentre.x) - radius - size / 2 < 0 &&
         std::fabs(centre.y - blockCentre.y) - radius - size / 2 < 0;
}

bool BrushOutline::CapsuleOverlaps(const TouchLineOverlapCheck& line, float radius, Vector2 blockCentre, float size) {
  return line.Distance(blockCentre) - radius - size / line.dividend < 0;
}

/*
 * Tests and grows axis-aligned boxes. Most methods first turn the centre and half size into two
 * corners, and growing goes back through SetMinMax, so the centre shifts too. Borders count as
 * inside, so boxes that merely touch intersect.
 */
#include "engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
}  // namespace

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
  return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

// A box from 0 to 2 on one axis that takes in 5 gets centre 2.5 and half size 2.5.
void Bounds::Encapsulate(Vector3 p) { SetMinMax(Min(min(), p), Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { SetMinMax(Min(min(), o.min()), Max(max(), o.max())); }

// Clamps each axis on its own; a point inside comes back unchanged.
Vector3 Bounds::ClosestPoint(Vector3 p) const { return Max(min(), Min(max(), p)); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside the box between the latest entry and the earliest exit.
  float enter = 0;
  float exit = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[3] = {center.x - extents.x, center.y - extents.y, center.z - extents.z};
  const float hi[3] = {center.x + extents.x, center.y + extents.y, center.z + extents.z};
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by a direction near zero is avoided: such a ray stays between the two planes for
    // good or never gets there.
    if (std::fabs(d[axis]) < 1e-9f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o[axis]) / d[axis];
    float t1 = (hi[axis] - o[axis]) / d[axis];
    // A ray going down the axis meets the high side first: from 5 towards -1 to 1, t0 is 6 and t1
    // is 4.
    if (t0 > t1) std::swap(t0, t1);
    // Since enter starts at 0, a box wholly behind the origin has a negative exit and fails below.
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

}  // namespace engine

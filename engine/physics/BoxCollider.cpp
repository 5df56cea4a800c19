/*
 * Finds where rays hit a box that may be turned and scaled, and the world box around it. Raycast
 * carries the ray into local space, where the box is axis-aligned and the slab test of Bounds
 * applies, then carries the point and normal back to the world.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/RaycastHit.h"

namespace engine {
namespace {
// The local face normal at a point on the box's surface.
Vector3 FaceNormal(const Bounds& box, Vector3 p) {
  Vector3 d = p - box.center;
  // The offset over the half size is about 1 on the face that was hit. With half sizes 4, 1, 1 and
  // the offset (2, 1, 0) the ratios are 0.5, 1 and 0, so y wins although x is longer. A flat axis
  // counts as 0 to avoid dividing by zero.
  auto ratio = [](float v, float e) { return e > 0 ? std::fabs(v) / e : 0.f; };
  float rx = ratio(d.x, box.extents.x), ry = ratio(d.y, box.extents.y), rz = ratio(d.z, box.extents.z);
  if (rx >= ry && rx >= rz) return {std::copysign(1.f, d.x), 0, 0};
  if (ry >= rz) return {0, std::copysign(1.f, d.y), 0};
  return {0, 0, std::copysign(1.f, d.z)};
}

// Normals go through the inverse transpose so that they stay square to scaled faces.
Vector3 NormalToWorld(const Matrix4x4& worldToLocal, Vector3 n) {
  // Reading the inverse down its columns transposes it; the translation is left out, as a normal
  // has no position.
  const auto& m = worldToLocal.m;
  return Vector3{m[0][0] * n.x + m[1][0] * n.y + m[2][0] * n.z, m[0][1] * n.x + m[1][1] * n.y + m[2][1] * n.z,
                 m[0][2] * n.x + m[1][2] * n.y + m[2][2] * n.z}
      .Normalized();
}
}  // namespace

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Vector3 s = transform().lossyScale();
  if (s.x == 0 || s.y == 0 || s.z == 0) return false;  // flattened by its object: nothing to hit
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  Matrix4x4 toLocal = toWorld.Inverse();
  Ray local(toLocal.MultiplyPoint(ray.origin), toLocal.MultiplyVector(ray.direction));
  Bounds box(center, size);
  float localDistance = 0;
  // The slab test accepts an origin inside the box with distance 0, so that case is turned away
  // first.
  if (box.Contains(local.origin) || !box.IntersectRay(local, localDistance)) return false;
  Vector3 localPoint = local.GetPoint(localDistance);
  Vector3 point = toWorld.MultiplyPoint(localPoint);
  // Ray makes its direction unit length in local space, so localDistance is in local units: at a
  // uniform scale of 2, 3 local units are 6 in the world. The distance is therefore measured anew
  // between world points.
  float distance = Vector3::Distance(point, ray.origin);
  if (distance > maxDistance) return false;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = distance;
  hit.point = point;
  hit.normal = NormalToWorld(toLocal, FaceNormal(box, localPoint));
  return true;
}

Bounds BoxCollider::bounds() const {
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  const auto& m = toWorld.m;
  Vector3 e = size * 0.5f;
  // Absolute values add up the reach of all three local axes. A unit square turned 45 degrees
  // about z reaches 0.707 * 0.5 twice, about 0.707 along x.
  Vector3 extents{std::fabs(m[0][0]) * e.x + std::fabs(m[0][1]) * e.y + std::fabs(m[0][2]) * e.z,
                  std::fabs(m[1][0]) * e.x + std::fabs(m[1][1]) * e.y + std::fabs(m[1][2]) * e.z,
                  std::fabs(m[2][0]) * e.x + std::fabs(m[2][1]) * e.y + std::fabs(m[2][2]) * e.z};
  return Bounds(toWorld.MultiplyPoint(center), extents * 2.f);
}

}  // namespace engine

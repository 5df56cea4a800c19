#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RaycastHit.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
  // A ball around its own object's origin (every board piece's) under a parent sits at the
  // object's position: the parent's matrix on the local position. That is the same sums, in the
  // same order, as the object's own world matrix on the origin, without building that matrix (a
  // piece that moves or pulses would rebuild it on every ray). The matrix's sum starts from +0,
  // so a zero there is never -0; adding +0 gives the position the same sign.
  const Transform& t = transform();
  if (center == Vector3::Zero() && t.parent()) return t.position() + Vector3::Zero();
  return t.TransformPoint(center);
}

float SphereCollider::worldRadius() const {
  Vector3 s = transform().lossyScale();
  return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Vector3 c = worldCenter();
  float r = worldRadius();
  Vector3 toOrigin = ray.origin - c;
  float along = Vector3::Dot(toOrigin, ray.direction);
  float outside = toOrigin.SqrMagnitude() - r * r;
  if (outside <= 0) return false;  // starts inside
  float disc = along * along - outside;
  if (disc < 0) return false;
  float t = -along - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  hit.collider = const_cast<SphereCollider*>(this);
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - c).Normalized();
  return true;
}

Bounds SphereCollider::bounds() const { return Bounds(worldCenter(), Vector3::One() * (2 * worldRadius())); }

}  // namespace engine

#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RaycastHit.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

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

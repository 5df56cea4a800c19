#pragma once

#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  Plane() = default;
  Plane(Vector3 normal_, float distance_) : normal(normal_.Normalized()), distance(distance_) {}
  Plane(Vector3 normal_, Vector3 point) : normal(normal_.Normalized()), distance(-Vector3::Dot(normal, point)) {}

  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
  Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }

  // True when the ray meets the plane ahead of its origin; enter is the distance along the ray
  // (negative when the plane lies behind, 0 when the ray runs parallel).
  bool Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0;
  }
};

}  // namespace engine

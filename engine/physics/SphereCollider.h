#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around center (local space); the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius_, Vector3 center_ = {}) : center(center_), radius(radius_) {}

  Vector3 center;
  float radius = 0.5f;

  Vector3 worldCenter() const;
  float worldRadius() const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
};

}  // namespace engine

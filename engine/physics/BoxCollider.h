#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around center, in the object's local space: it turns and scales
// with the object.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 size_, Vector3 center_ = {}) : center(center_), size(size_) {}

  Vector3 center;
  Vector3 size = Vector3::One();

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
};

}  // namespace engine

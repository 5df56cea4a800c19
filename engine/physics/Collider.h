#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

struct RaycastHit;

// A shape that rays can hit. While enabled on an active object it is known to Physics.
// Rays that start inside a collider do not hit it.
class Collider : public Component {
 public:
  ~Collider() override;

  // Fills hit and returns true when the ray meets this shape within maxDistance.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  // The world-space box around the shape.
  virtual Bounds bounds() const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace engine

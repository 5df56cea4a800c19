#pragma once

#include <limits>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Ray queries against the enabled colliders on active objects. A layer mask holds one bit per
// object layer (1 << layer).
class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers);
  // Every hit within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
  // Whether the world boxes of two colliders overlap.
  static bool CheckBoundsIntersect(const Collider* a, const Collider* b);
  static int colliderCount();

 private:
  friend class Collider;
  static void Register(Collider* collider);
  static void Unregister(Collider* collider);
};

}  // namespace engine

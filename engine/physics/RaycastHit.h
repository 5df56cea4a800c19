/*
 * Carries the result of one ray test from a collider to the caller.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// Where a ray met a collider.
struct RaycastHit {
  // Not owned: it dangles once the collider is destroyed.
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace engine

/*
 * Lists a collider with Physics while it is enabled, and delists it before it dies.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() { Physics::Unregister(this); }
void Collider::OnEnable() { Physics::Register(this); }
void Collider::OnDisable() { Physics::Unregister(this); }

}  // namespace engine

#include "engine/physics2d/Physics2D.h"

#include "engine/core/Objects.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Physics2D* Physics2D::Find() { return Objects::FindObjectOfType<Physics2D>(); }

void Physics2D::FixedUpdate() {
  // A copy: a contact callback may add or remove bodies.
  std::vector<Rigidbody2D*> bodies = shared_->bodies;
  for (Rigidbody2D* b : bodies) b->PushTransform();
  shared_->world.Step();
  bodies = shared_->bodies;
  for (Rigidbody2D* b : bodies) b->PullTransform();
}

}  // namespace engine

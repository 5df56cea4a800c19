#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

class Rigidbody2D;

// The scene's 2D physics: owns a world and steps it on every fixed step of the frame clock.
// Colliders and bodies share the world, so it outlives whichever of them goes last.
class Physics2D : public Component {
 public:
  // What the world's colliders and bodies keep alive.
  struct Shared {
    PhysicsWorld2D world;
    std::vector<Rigidbody2D*> bodies;
  };

  Physics2D() : shared_(std::make_shared<Shared>()) {}

  // The first active one in the loaded scenes, or null.
  static Physics2D* Find();

  PhysicsWorld2D& world() { return shared_->world; }
  const std::shared_ptr<Shared>& shared() const { return shared_; }

  // One step: bodies that follow their transform are placed, the world steps, and the others'
  // transforms take the bodies' positions.
  void FixedUpdate() override;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/Body2D.h"

class b2World;
class b2Contact;

namespace engine {

// A 2D physics world stepped at the fixed rate of the frame clock. Contacts are gathered during
// a step and delivered once the step is over, to both bodies, each with the other.
class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(Vector2 gravity = {0, -9.81f});
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  Body2D* CreateBody(Body2D::Type type, Vector2 position);
  // Safe inside callbacks: the body stops reporting at once and goes after the deliveries.
  void DestroyBody(Body2D* body);
  size_t bodyCount() const { return bodies_.size(); }

  // One fixed step of Time::fixedDeltaTime, then the contact callbacks.
  void Step();
  // Runs as many fixed steps as the time since the last call allows; returns how many.
  int Advance(float seconds);
  // Advance by this frame's scaled delta time.
  int Update();
  int stepCount() const { return steps_; }

 private:
  struct Listener;
  struct Pending {
    Body2D* self;
    Contact2D contact;
    bool enter;
  };
  void Deliver();
  void Collect(b2Contact* contact, bool enter);
  void Sweep();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::unique_ptr<Body2D>> bodies_;
  std::vector<Pending> pending_;
  double accumulator_ = 0;
  int steps_ = 0;
  bool delivering_ = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"

class b2Body;

namespace engine {

class Body2D;
class PhysicsWorld2D;

// One touch between two bodies, as the body receiving it sees it.
struct Contact2D {
  Body2D* other = nullptr;
  // World points of the touch; empty when the shapes only overlap (a sensor).
  std::vector<Vector2> points;
  // Speed of the other body relative to this one at the touch.
  float relativeSpeed = 0;
};

// A rigid body of a PhysicsWorld2D. Colliders change only between steps (the world is locked
// while it steps); callbacks run after the step, so they may move, reshape or destroy bodies.
class Body2D {
 public:
  enum class Type { Static, Dynamic };

  Type type() const { return type_; }
  void AddCircle(Vector2 center, float radius, bool sensor = false);
  // A two-sided segment: a one-sided chain would let things fall through from behind.
  void AddEdge(Vector2 a, Vector2 b);
  void ClearColliders();
  int colliderCount() const { return colliders_; }

  Vector2 position() const;
  // Moves the body without sweeping; a pen placed each frame uses this.
  void SetPosition(Vector2 position);
  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  float gravityScale() const;
  void SetGravityScale(float scale);
  void SetKeepAwake(bool keepAwake);
  // A body that reports contacts but pushes nothing and is pushed by nothing.
  bool solid() const { return solid_; }
  void SetSolid(bool solid) { solid_ = solid; }

  std::function<void(const Contact2D&)> onEnter;
  std::function<void(const Contact2D&)> onStay;
  void* userData = nullptr;

 private:
  friend class PhysicsWorld2D;
  Body2D(PhysicsWorld2D* world, b2Body* body, Type type) : world_(world), body_(body), type_(type) {}

  PhysicsWorld2D* world_;
  b2Body* body_;
  Type type_;
  int colliders_ = 0;
  bool solid_ = true;
  bool destroyed_ = false;
};

}  // namespace engine

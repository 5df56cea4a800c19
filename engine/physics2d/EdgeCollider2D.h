#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Body2D;
class PhysicsWorld2D;

// A static chain of two-sided segments through its points (relative to the object's position),
// in the scene's Physics2D world. Without a Physics2D it keeps its points and collides with nothing.
class EdgeCollider2D : public Component {
 public:
  EdgeCollider2D() = default;
  EdgeCollider2D(const EdgeCollider2D& other) : Component(other), points_(other.points_) {}

  const std::vector<Vector2>& points() const { return points_; }
  // Replaces the chain; the body is rebuilt between steps (never call it from a contact callback
  // of a step in progress: callbacks run after the step, so those are fine).
  void SetPoints(std::vector<Vector2> points);
  Body2D* body() const { return body_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Rebuild();

  std::vector<Vector2> points_;
  std::shared_ptr<PhysicsWorld2D> world_;
  Body2D* body_ = nullptr;
};

}  // namespace engine

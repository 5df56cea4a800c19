#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

// A dynamic body with one circle collider in the scene's Physics2D world. The object's transform
// takes the body's position after every step; with followTransform it is the other way round
// (the body is placed where the transform is before each step, as a pen that follows a finger).
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other)
      : Component(other),
        radius(other.radius),
        gravityScale(other.gravityScale),
        followTransform(other.followTransform),
        solid(other.solid),
        onEnter(other.onEnter),
        onStay(other.onStay) {}

  // Settings read when the body is made (Awake).
  float radius = 0.5f;
  float gravityScale = 1;
  bool followTransform = false;
  // A body that is not solid reports contacts and pushes nothing.
  bool solid = true;
  std::function<void(const Contact2D&)> onEnter;
  std::function<void(const Contact2D&)> onStay;

  Body2D* body() const { return body_; }
  Vector2 velocity() const { return body_ ? body_->velocity() : Vector2{}; }
  void SetVelocity(Vector2 v);
  // Puts the body (and its object) somewhere at once, without sweeping through what is between.
  void MovePosition(Vector2 p);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  void PushTransform();
  void PullTransform();

  std::shared_ptr<Physics2D::Shared> shared_;
  Body2D* body_ = nullptr;
};

}  // namespace engine

/*
 * Links a game object's transform to a circle body in the shared physics world. Awake makes the
 * body and joins the list that Physics2D walks around each step, calling PushTransform before and
 * PullTransform after; OnDestroy undoes both. Without a Physics2D at Awake there is no body, and
 * the methods check for that.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

void Rigidbody2D::Awake() {
  Physics2D* physics = Physics2D::Find();
  if (!physics) return;
  shared_ = physics->shared();
  Vector3 at = transform().position();
  body_ = shared_->world.CreateBody(Body2D::Type::Dynamic, {at.x, at.y});
  body_->AddCircle({0, 0}, radius);
  body_->SetGravityScale(gravityScale);
  body_->SetSolid(solid);
  body_->userData = gameObject();
  if (followTransform) body_->SetKeepAwake(true);
  // The handlers are looked up when a contact arrives, so onEnter and onStay may be set or
  // replaced after Awake.
  body_->onEnter = [this](const Contact2D& c) {
    if (onEnter) onEnter(c);
  };
  body_->onStay = [this](const Contact2D& c) {
    if (onStay) onStay(c);
  };
  shared_->bodies.push_back(this);
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (body_) body_->SetVelocity(v);
}

void Rigidbody2D::MovePosition(Vector2 p) {
  if (body_) body_->SetPosition(p);
  Vector3 at = transform().position();
  transform().SetPosition({p.x, p.y, at.z});
}

void Rigidbody2D::PushTransform() {
  if (!body_ || !followTransform) return;
  Vector3 at = transform().position();
  body_->SetPosition({at.x, at.y});
  // Clears the speed that gravity or a push gave the body in the last step, so it does not build
  // up.
  body_->SetVelocity({0, 0});
}

void Rigidbody2D::PullTransform() {
  if (!body_ || followTransform) return;
  Vector3 at = transform().position();
  Vector2 p = body_->position();
  transform().SetPosition({p.x, p.y, at.z});
}

void Rigidbody2D::OnDestroy() {
  if (!shared_) return;
  auto& list = shared_->bodies;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (body_) shared_->world.DestroyBody(body_);
  body_ = nullptr;
}

}  // namespace engine

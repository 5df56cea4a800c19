/*
 * Mirrors a list of points as edges on one static body. Points set before Awake are just stored,
 * and Awake builds them once the world is known.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

void EdgeCollider2D::Awake() {
  // Points at the world but shares ownership of the whole object holding it.
  if (Physics2D* physics = Physics2D::Find()) world_ = {physics->shared(), &physics->shared()->world};
  Rebuild();
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider2D::Rebuild() {
  if (!world_) return;
  // The position is read only on a rebuild.
  Vector3 at = transform().position();
  if (!body_) {
    body_ = world_->CreateBody(Body2D::Type::Static, {at.x, at.y});
    body_->userData = gameObject();
  } else {
    body_->SetPosition({at.x, at.y});
    body_->ClearColliders();
  }
  // Three points give two edges; none or one gives none.
  for (size_t i = 0; i + 1 < points_.size(); ++i) body_->AddEdge(points_[i], points_[i + 1]);
}

void EdgeCollider2D::OnDestroy() {
  if (world_ && body_) world_->DestroyBody(body_);
  body_ = nullptr;
}

}  // namespace engine

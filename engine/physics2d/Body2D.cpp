/*
 * Wraps a Box2D body, converting vectors both ways and adding shapes as fixtures in the body's
 * local space.
 */
#include "engine/physics2d/Body2D.h"

#include <box2d/box2d.h>

namespace engine {

void Body2D::AddCircle(Vector2 center, float radius, bool sensor) {
  // CreateFixture copies the shape, so a local one will do.
  b2CircleShape shape;
  shape.m_p.Set(center.x, center.y);
  shape.m_radius = radius;
  b2FixtureDef def;
  def.shape = &shape;
  // Density times area gives a dynamic body its mass; edges have no area and set none.
  def.density = 1.0f;
  def.friction = 0.3f;
  def.isSensor = sensor;
  body_->CreateFixture(&def);
  ++colliders_;
}

void Body2D::AddEdge(Vector2 a, Vector2 b) {
  b2EdgeShape shape;
  shape.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = 0.3f;
  body_->CreateFixture(&def);
  ++colliders_;
}

void Body2D::ClearColliders() {
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr;) {
    // Read before f is destroyed, as its link goes with it.
    b2Fixture* next = f->GetNext();
    body_->DestroyFixture(f);
    f = next;
  }
  colliders_ = 0;
}

Vector2 Body2D::position() const {
  const b2Vec2& p = body_->GetPosition();
  return {p.x, p.y};
}

void Body2D::SetPosition(Vector2 position) {
  body_->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
  // SetTransform does not wake a sleeping body, which would then hang at its new place.
  body_->SetAwake(true);
}

Vector2 Body2D::velocity() const {
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Body2D::SetVelocity(Vector2 velocity) { body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y)); }

float Body2D::gravityScale() const { return body_->GetGravityScale(); }

void Body2D::SetGravityScale(float scale) {
  body_->SetGravityScale(scale);
  // A sleeping body would not feel the new gravity.
  body_->SetAwake(true);
}

void Body2D::SetKeepAwake(bool keepAwake) {
  body_->SetSleepingAllowed(!keepAwake);
  // Turning this off merely permits sleep again.
  if (keepAwake) body_->SetAwake(true);
}

}  // namespace engine

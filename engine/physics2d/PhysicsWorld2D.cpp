/*
 * Turns elapsed time into fixed Box2D steps, and Box2D contacts into callbacks on Body2D. Advance
 * calls Step, where the Listener and a pass over the live contacts fill pending_ through Collect;
 * Deliver then empties it. Each b2Body carries a pointer to its Body2D in its user data, which
 * leads a fixture back to its owner. Destroyed bodies are flagged first and freed in Sweep, so the
 * raw pointers in a batch stay valid while it is delivered.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/Time.h"

namespace engine {

namespace {

Body2D* Owner(b2Fixture* f) { return reinterpret_cast<Body2D*>(f->GetBody()->GetUserData().pointer); }

// A long frame (a hitch, a paused app) would otherwise run a burst of steps.
constexpr int kMaxStepsPerAdvance = 8;

}  // namespace

struct PhysicsWorld2D::Listener : b2ContactListener {
  explicit Listener(PhysicsWorld2D* w) : world(w) {}
  void BeginContact(b2Contact* contact) override {
    begun.insert(contact);
    world->Collect(contact, true);
  }
  void EndContact(b2Contact* contact) override { begun.erase(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    Body2D* a = Owner(contact->GetFixtureA());
    Body2D* b = Owner(contact->GetFixtureB());
    // Disabling a contact lasts for one step, so it is repeated on each PreSolve. The contact
    // still counts as touching, which is why a body that is not solid goes on reporting.
    if (!a->solid() || !b->solid()) contact->SetEnabled(false);
  }
  PhysicsWorld2D* world;
  // Contacts that began in the current step. Step skips them when it looks for staying contacts,
  // so a new contact gives an enter and no stay in the same step.
  std::unordered_set<b2Contact*> begun;
};

PhysicsWorld2D::PhysicsWorld2D(Vector2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      listener_(std::make_unique<Listener>(this)) {
  world_->SetContactListener(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Fixtures go with the b2World; the listener must not outlive it in use.
  world_->SetContactListener(nullptr);
}

Body2D* PhysicsWorld2D::CreateBody(Body2D::Type type, Vector2 position) {
  b2BodyDef def;
  def.type = type == Body2D::Type::Static ? b2_staticBody : b2_dynamicBody;
  def.position.Set(position.x, position.y);
  b2Body* raw = world_->CreateBody(&def);
  bodies_.push_back(std::unique_ptr<Body2D>(new Body2D(this, raw, type)));
  Body2D* body = bodies_.back().get();
  raw->GetUserData().pointer = reinterpret_cast<uintptr_t>(body);
  return body;
}

void PhysicsWorld2D::DestroyBody(Body2D* body) {
  if (body == nullptr || body->destroyed_) return;
  body->destroyed_ = true;
  if (!delivering_) Sweep();
}

void PhysicsWorld2D::Sweep() {
  auto gone = std::remove_if(bodies_.begin(), bodies_.end(), [&](const std::unique_ptr<Body2D>& b) {
    if (!b->destroyed_) return false;
    // Contacts of the body die with it and no EndContact comes for them.
    for (b2ContactEdge* e = b->body_->GetContactList(); e != nullptr; e = e->next) listener_->begun.erase(e->contact);
    world_->DestroyBody(b->body_);
    return true;
  });
  bodies_.erase(gone, bodies_.end());
}

void PhysicsWorld2D::Collect(b2Contact* contact, bool enter) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Body2D* a = Owner(fa);
  Body2D* b = Owner(fb);
  Contact2D seenByA;
  seenByA.other = b;
  // Sensors have no contact points, so the speed is measured midway between the two centres unless
  // a manifold point replaces it below.
  b2Vec2 where = 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
  if (!fa->IsSensor() && !fb->IsSensor()) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    int n = contact->GetManifold()->pointCount;
    for (int i = 0; i < n; ++i) seenByA.points.push_back({manifold.points[i].x, manifold.points[i].y});
    if (n > 0) where = manifold.points[0];
  }
  // Velocities at that point include spin. With A at (3, 0) and B at (0, -4) the difference is
  // (-3, -4), so relativeSpeed is 5 for both sides.
  b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(where) - fa->GetBody()->GetLinearVelocityFromWorldPoint(where);
  seenByA.relativeSpeed = rel.Length();
  Contact2D seenByB = seenByA;
  seenByB.other = a;
  pending_.push_back({a, std::move(seenByA), enter});
  pending_.push_back({b, std::move(seenByB), enter});
}

void PhysicsWorld2D::Step() {
  listener_->begun.clear();
  world_->Step(Time::fixedDeltaTime(), 8, 3);
  ++steps_;
  for (b2Contact* c = world_->GetContactList(); c != nullptr; c = c->GetNext()) {
    if (c->IsTouching() && listener_->begun.count(c) == 0) Collect(c, false);
  }
  Deliver();
}

void PhysicsWorld2D::Deliver() {
  delivering_ = true;
  std::vector<Pending> batch;
  // Swapping leaves pending_ empty, so whatever a callback causes to be queued cannot grow the
  // vector being walked.
  batch.swap(pending_);
  for (const Pending& p : batch) {
    if (p.self->destroyed_ || p.contact.other->destroyed_) continue;
    const auto& callback = p.enter ? p.self->onEnter : p.self->onStay;
    if (callback) callback(p.contact);
  }
  delivering_ = false;
  Sweep();
}

int PhysicsWorld2D::Advance(float seconds) {
  const double step = Time::fixedDeltaTime();
  if (step <= 0) return 0;
  accumulator_ += seconds;
  int ran = 0;
  // With a step of 0.02, 0.05 s runs two steps and keeps 0.01 for the next call. The small
  // tolerance stops rounding from delaying a step that is due.
  while (accumulator_ + 1e-9 >= step && ran < kMaxStepsPerAdvance) {
    accumulator_ -= step;
    Step();
    ++ran;
  }
  // After a 1 s hitch at 0.02, eight steps run and the 0.84 left is cut to 0.02; the rest of the
  // time is dropped.
  if (ran == kMaxStepsPerAdvance) accumulator_ = std::min(accumulator_, step);
  return ran;
}

int PhysicsWorld2D::Update() { return Advance(Time::deltaTime()); }

}  // namespace engine

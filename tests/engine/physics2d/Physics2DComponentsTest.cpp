/*
 * Checks that 2D bodies and edges attached to game objects stay in step with their transforms. The
 * fixture puts the physics component on an object of its own, and stepping the engine clock
 * advances its world. Ordinary bodies write their motion back to their objects, while following
 * bodies take their position from the transform and only report contacts.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Physics2DComponentsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    physicsObject = GameObject::Create("Physics");
    physics = physicsObject->AddComponent<Physics2D>();
  }
  EdgeCollider2D* Floor(float y) {
    auto* go = GameObject::Create("Floor");
    go->transform().SetPosition({0, y, 0});
    auto* edge = go->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-5, 0}, {5, 0}});
    return edge;
  }
  Rigidbody2D* Ball(Vector3 at, bool follow = false) {
    auto* go = GameObject::Create("Ball");
    // The object stays inactive while the body's fields are set, so radius, gravity and solidity
    // are in place by the time it becomes active.
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->radius = 0.25f;
    body->followTransform = follow;
    if (follow) body->gravityScale = 0, body->solid = false;
    go->SetActive(true);
    return body;
  }
  GameObject* physicsObject = nullptr;
  Physics2D* physics = nullptr;
};

TEST_F(Physics2DComponentsTest, BodiesMoveTheirObjectsAndRestOnEdges) {
  EdgeCollider2D* floor = Floor(1);
  Rigidbody2D* ball = Ball({0, 3, 2});
  StepSeconds(1.5);
  Vector3 p = ball->transform().position();
  EXPECT_NEAR(p.y, 1.25f, 0.02f);
  EXPECT_FLOAT_EQ(p.z, 2) << "the depth stays the object's";
  // 1.5 seconds at 0.02 seconds a step makes 75 steps.
  EXPECT_EQ(physics->world().stepCount(), 75) << "one step per fixed step of the clock";

  // The points are relative to the floor object, which sits at y = 1. The edge is therefore at
  // world y = -2, and a ball of radius 0.25 comes to rest at -1.75.
  floor->SetPoints({{-5, -3}, {5, -3}});  // the edge moves down: the ball falls onto it
  StepSeconds(1.5);
  EXPECT_NEAR(ball->transform().position().y, -1.75f, 0.02f);
  Objects::Destroy(floor->gameObject());
  StepSeconds(1);
  EXPECT_LT(ball->transform().position().y, -3);
}

TEST_F(Physics2DComponentsTest, FollowingBodyGoesWhereItsTransformIsAndReportsWithoutPushing) {
  Floor(0);
  Rigidbody2D* ball = Ball({2, 0.25f, 0});
  StepSeconds(0.5);
  Rigidbody2D* pen = Ball({-2, 0.25f, 0}, true);
  int touches = 0;
  pen->onEnter = [&](const Contact2D& c) {
    // The pen also runs along the floor, so only contacts with the ball are counted. The two
    // overlap from about x = 1.5 to 2.5, over several frames, yet that must count as one enter.
    if (c.other == ball->body()) ++touches;
  };
  for (float x = -2; x <= 4; x += 0.1f) {
    pen->transform().SetPosition({x, 0.25f, 0});
    Step();
  }
  EXPECT_EQ(touches, 1);
  // Adding 0.1f repeatedly gathers rounding error, so the last position may fall one step short of
  // 4. The tolerance allows for that.
  EXPECT_NEAR(pen->body()->position().x, 4, 0.11f);
  EXPECT_NEAR(ball->transform().position().x, 2, 1e-3f) << "the pen pushes nothing";
}

TEST_F(Physics2DComponentsTest, CollidersOutliveTheWorldsObjectSafely) {
  Floor(0);
  Rigidbody2D* ball = Ball({0, 2, 0});
  // The fixture's physics pointer must not be used after this, since the component goes with its
  // object.
  Objects::DestroyImmediate(physicsObject);
  Step();
  EXPECT_NE(ball->body(), nullptr) << "the world stays until its last body goes";
  Objects::DestroyImmediate(ball->gameObject());
  Step();
}

}  // namespace

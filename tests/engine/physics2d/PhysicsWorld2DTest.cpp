/*
 * Drives a 2D physics world directly, without game objects or components. Each simulated frame
 * moves the engine clock first and then updates the world, which turns the elapsed time into fixed
 * steps of 0.02 seconds. Contacts come back through callbacks set on the bodies, and the tests
 * record them to check order, count and contents. The world lives in the fixture and creates the
 * bodies, so the tests hold plain pointers to them and remove them through the world.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class PhysicsWorld2DTest : public EngineTest {
 protected:
  // Drives the frame clock and the world together, as a scene does.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock has to move before the update, because the world reads its elapsed time from it.
      Step();
      world.Update();
    }
  }
  Body2D* Ball(Vector2 at, float radius = 0.25f) {
    Body2D* b = world.CreateBody(Body2D::Type::Dynamic, at);
    b->AddCircle({0, 0}, radius);
    return b;
  }
  PhysicsWorld2D world;
};

TEST_F(PhysicsWorld2DTest, FixedStepsFollowTheVirtualClock) {
  Frames(60);  // one second at 60 frames, 0.02 s steps
  EXPECT_EQ(world.stepCount(), 50);
  // Ten seconds would need 500 steps of 0.02 seconds, but a single call runs at most 8.
  EXPECT_EQ(world.Advance(10.0f), 8) << "a long hitch runs a bounded burst";
}

TEST_F(PhysicsWorld2DTest, BallLandsOnEdgeEntersOnceThenStaysWithPointsAndSpeed) {
  Body2D* ground = world.CreateBody(Body2D::Type::Static, {0, 0});
  ground->AddEdge({-5, 0}, {5, 0});
  Body2D* ball = Ball({0, 2});
  std::vector<Contact2D> enters, groundEnters;
  int stays = 0;
  ball->onEnter = [&](const Contact2D& c) { enters.push_back(c); };
  ball->onStay = [&](const Contact2D& c) {
    EXPECT_EQ(c.other, ground);
    ++stays;
  };
  // Both sides of a contact are told, and each sees the opposite body as the other.
  ground->onEnter = [&](const Contact2D& c) { groundEnters.push_back(c); };
  Frames(120);
  // The checks below read the first element, so the test must stop here if nothing was recorded.
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(enters[0].other, ground);
  ASSERT_FALSE(enters[0].points.empty());
  EXPECT_NEAR(enters[0].points[0].y, 0.0f, 0.05f);
  // A fall of about 1.75 m lands at about 5.9 m/s.
  EXPECT_NEAR(enters[0].relativeSpeed, 5.9f, 0.6f);
  ASSERT_EQ(groundEnters.size(), 1u);
  EXPECT_EQ(groundEnters[0].other, ball);
  EXPECT_GT(stays, 10);
  EXPECT_NEAR(ball->position().y, 0.25f, 0.05f);
}

TEST_F(PhysicsWorld2DTest, GravityScaleZeroFloatsAndEdgesBlockFromBothSides) {
  Body2D* floating = Ball({-3, 1});
  floating->SetGravityScale(0);
  Body2D* ceiling = world.CreateBody(Body2D::Type::Static, {0, 0});
  ceiling->AddEdge({-1, 1}, {1, 1});
  Body2D* rising = Ball({0, 0});
  rising->SetGravityScale(0);
  // In 30 frames, half a second, this speed would carry the ball 4 units, well past the edge at y
  // = 1.
  rising->SetVelocity({0, 8});
  Frames(30);
  EXPECT_FLOAT_EQ(floating->position().y, 1.0f);
  EXPECT_LT(rising->position().y, 1.0f) << "hit from below, the edge still holds";
}

TEST_F(PhysicsWorld2DTest, GhostPenCrossingObstacleAndEdgeReportsWithoutPushing) {
  Body2D* obstacle = world.CreateBody(Body2D::Type::Static, {2, 0});
  obstacle->AddCircle({0, 0}, 0.5f);
  Body2D* wall = world.CreateBody(Body2D::Type::Static, {0, 0});
  wall->AddEdge({4, -1}, {4, 1});
  Body2D* pen = Ball({0, 0}, 0.3f);
  pen->SetGravityScale(0);
  pen->SetKeepAwake(true);
  // A body that is not solid still gets contact points, unlike a sensor overlap, but the contact
  // neither moves it nor holds it back.
  pen->SetSolid(false);
  std::vector<Contact2D> hits;
  pen->onEnter = [&](const Contact2D& c) { hits.push_back(c); };
  for (int i = 0; i <= 60; ++i) {
    // The pen moves 0.1 per frame. With radius 0.3 it meets the obstacle from x = 2 - 0.5 - 0.3 =
    // 1.2 and the wall from x = 4 - 0.3 = 3.7, which fixes the order of the hits.
    pen->SetPosition({i * 0.1f, 0});
    Frames(1);
  }
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].other, obstacle);
  EXPECT_EQ(hits[1].other, wall);
  for (const Contact2D& c : hits) EXPECT_FALSE(c.points.empty());
  EXPECT_NEAR(pen->position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(pen->position().y, 0.0f, 1e-4f) << "nothing pushed the pen aside";
}

TEST_F(PhysicsWorld2DTest, SensorOverlapHasNoPoints) {
  Body2D* zone = world.CreateBody(Body2D::Type::Static, {0, 0});
  zone->AddCircle({0, 0}, 1.0f, /*sensor=*/true);
  Body2D* ball = Ball({0, 2});
  std::vector<Contact2D> hits;
  ball->onEnter = [&](const Contact2D& c) { hits.push_back(c); };
  Frames(60);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_TRUE(hits[0].points.empty());
  // The zone reaches down to y = -1, so the ball's centre has passed right through it.
  EXPECT_LT(ball->position().y, -1.0f) << "a sensor stops nothing";
}

TEST_F(PhysicsWorld2DTest, CallbacksMayReshapeAndDestroyBodies) {
  Body2D* ground = world.CreateBody(Body2D::Type::Static, {0, 0});
  ground->AddEdge({-5, 0}, {5, 0});
  Body2D* ball = Ball({0, 1});
  Body2D* other = Ball({3, 1});
  ball->onEnter = [&](const Contact2D&) {
    // Clearing before adding keeps the ground at one collider however often this callback runs.
    // The new edge lies at y = -3, where a ball of radius 0.25 rests at -2.75.
    ground->ClearColliders();
    ground->AddEdge({-5, -3}, {5, -3});
    world.DestroyBody(other);
    other = nullptr;  // the ball lands again on the new floor; the destroyed body is gone by then
  };
  int otherCalls = 0;
  other->onEnter = [&](const Contact2D&) { ++otherCalls; };
  Frames(120);
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_EQ(ground->colliderCount(), 1);
  EXPECT_NEAR(ball->position().y, -2.75f, 0.05f) << "fell to the rebuilt floor";
  // Both balls start at the same height and reach the edge together, so the other ball's enter may
  // be delivered before it is destroyed or not at all.
  EXPECT_LE(otherCalls, 1);
}

}  // namespace

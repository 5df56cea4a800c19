/*
 * Runs a ball and a pen against terrains with physics on, to check that colliders follow the
 * digging and that contacts are reported. Set-up adds a Physics2D object to the fixture's engine
 * before a test makes its bodies. The tests queue touches and step the engine, so a brush reshapes
 * the terrain while the bodies move, and then check positions and recorded contacts.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/terrain/RuntimeCircleClipper.h"
#include "minigames/terrain/RuntimeCircleDig.h"
#include "minigames/terrain/TerrainFixture.h"

using engine::GameObject;
using engine::Input;
using engine::Rigidbody2D;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class TerrainPhysicsTest : public TerrainFixture {
 protected:
  void SetUp() override {
    TerrainFixture::SetUp();
    GameObject::Create("Physics")->AddComponent<engine::Physics2D>();
  }
  // Keeps the object inactive so that radius, gravity and the flags are in place when the body
  // wakes.
  Rigidbody2D* Body(const char* name, engine::Vector3 at, float radius, float gravity = 1, bool follow = false,
                    bool solid = true) {
    auto* go = GameObject::Create(name);
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->radius = radius;
    body->gravityScale = gravity;
    body->followTransform = follow;
    body->solid = solid;
    go->SetActive(true);
    return body;
  }
};

// A ball resting on a full terrain drops into the 1.2 hole the first touch digs under it, and
// a drag down the terrain lets it fall out: the colliders follow every new edge.
TEST_F(TerrainPhysicsTest, FirstTouchDigsAHoleAndTheRestingBallFallsThroughIt) {
  DestructibleTerrain* t = MakeTerrain(true, {}, 0.5f, 10, 1);
  ASSERT_EQ(t->resolutionY, 5);
  auto* brushGo = GameObject::Create("Dig");
  brushGo->SetActive(false);
  auto* brush = brushGo->AddComponent<RuntimeCircleDig>();
  brush->terrain = t;
  brushGo->SetActive(true);

  Rigidbody2D* ball = Body("Ball", {2.125f, 4.6f, 0}, 0.25f);
  StepSeconds(1.5);
  float resting = ball->transform().position().y;
  EXPECT_NEAR(resting, 4.25f + 0.25f, 0.02f) << "the ball rests on the terrain's top edge";

  // Dig a shaft: the first touch cuts the 1.2 hole under the ball, the drag takes it down.
  Input::QueueTouch(0, TouchPhase::Began, Screen({2.125f, 4.0f}));
  Step();
  StepSeconds(0.5);
  EXPECT_LT(ball->transform().position().y, 4.25f - 0.2f) << "the ball drops into the hole";
  // Steps of 0.4 overlap thanks to the radius of 0.6 and go on below 0, so the terrain's bottom
  // edge is cut open too.
  for (float y = 3.6f; y > -0.8f; y -= 0.4f) {
    Input::QueueTouch(0, TouchPhase::Moved, Screen({2.125f, y}));
    Step();
  }
  StepSeconds(1.5);
  EXPECT_LT(ball->transform().position().y, -1) << "and falls out through the bottom";
}

TEST_F(TerrainPhysicsTest, PenCrossingAnObstacleAndAnEdgeReportsContactsWithPoints) {
  // Two terrains lie on the same spot: the full one offers a top edge at 4.25 to run into, and the
  // empty one takes the pen's paint.
  DestructibleTerrain* ground = MakeTerrain(true, {}, 0.5f, 10, 1);
  DestructibleTerrain* paint = MakeTerrain(false, {0, 0, 0});
  Rigidbody2D* obstacle = Body("Obstacle", {1.2f, 6, 0}, 0.3f, 0);

  auto* penGo = GameObject::Create("Pen");
  penGo->SetActive(false);
  penGo->transform().SetPosition({1.2f, 7.5f, 0});
  auto* pen = penGo->AddComponent<RuntimeCircleClipper>();
  pen->terrain = paint;
  pen->limitDig = false;
  auto* penBody = penGo->AddComponent<Rigidbody2D>();
  penBody->radius = 0.3f;
  penBody->gravityScale = 0;
  // The body goes along with the object that the touch moves, and with solid off it reports
  // contacts without pushing the obstacle or being stopped.
  penBody->followTransform = true;
  penBody->solid = false;
  penGo->SetActive(true);

  struct Seen {
    GameObject* other;
    size_t points;
  };
  std::vector<Seen> seen;
  penBody->onEnter = [&](const engine::Contact2D& c) {
    seen.push_back({static_cast<GameObject*>(c.other->userData), c.points.size()});
  };

  pen->Draw(1);
  Input::QueueTouch(0, TouchPhase::Began, Screen({1.2f, 7.5f}));
  Step();
  // Steps of 0.2 are smaller than the pen's body, 0.6 across, so it can't jump over the obstacle
  // or the edge between two moves.
  for (float y = 7.3f; y > 3.5f; y -= 0.2f) {
    Input::QueueTouch(0, TouchPhase::Moved, Screen({1.2f, y}));
    Step(2);
  }
  bool hitObstacle = false, hitEdge = false;
  for (const Seen& s : seen) {
    if (s.other == obstacle->gameObject()) hitObstacle = s.points > 0;
    // Terrain colliders belong to block objects, which are children of their terrain, so the
    // parent tells the ground's edges from those of the fresh paint.
    if (s.other && s.other->transform().parent() == &ground->transform()) hitEdge = hitEdge || s.points > 0;
  }
  EXPECT_TRUE(hitObstacle);
  EXPECT_TRUE(hitEdge);
  engine::Vector3 o = obstacle->transform().position();
  EXPECT_NEAR(o.x, 1.2f, 1e-4f) << "the pen pushes nothing";
  EXPECT_NEAR(o.y, 6, 1e-4f);
  EXPECT_LT(pen->transform().position().y, 4) << "nor is it stopped";
}

}  // namespace

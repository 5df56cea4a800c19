/*
 * Tests the brushes that turn touches into circles and capsules and clip them into a terrain, from
 * the line arithmetic up to whole strokes. The plain tests compare outlines with hand-worked
 * values; the fixture's tests mostly queue touches, run frames and measure the area dug or
 * painted. A touch that begins gives a circle, a move gives a capsule from the previous point to
 * the current one, and an ended touch gives no shape. Expected areas are those of ten-sided
 * outlines, not of true circles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/util/Random.h"
#include "minigames/ObjectPoolerScript.h"
#include "minigames/RockParticle.h"
#include "minigames/terrain/AwakeCircleClipper.h"
#include "minigames/terrain/BrushOutline.h"
#include "minigames/terrain/RuntimeCircleClipper.h"
#include "minigames/terrain/RuntimeCircleDig.h"
#include "minigames/terrain/TerrainFixture.h"
#include "minigames/terrain/TouchLineOverlapCheck.h"
#include "minigames/terrain/VectorEx.h"
#include "support/ExpectVector.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 At(const ClipperLib::IntPoint& p) { return {VectorEx::ToFloat(p.X), VectorEx::ToFloat(p.Y)}; }

void ExpectAt(const ClipperLib::IntPoint& p, Vector2 expected) {
  EXPECT_NEAR(At(p).x, expected.x, 1e-4f);
  EXPECT_NEAR(At(p).y, expected.y, 1e-4f);
}

TEST(TouchLineOverlapCheckTest, LineAngleAndWideningFollowTheMove) {
  struct Case {
    const char* move;
    Vector2 p, q;
    float a, b, angle, dividend;
  };
  // Here (a, b) is the unit normal to the left of the move, (-sin, cos) of the angle: up is 90
  // degrees and gives (-1, 0). The widening depends on the slope alone, so left and right share
  // one value, as do the diagonals.
  const float axis = 0.50507628f, diag = 0.71428573f;
  const Case cases[] = {
      {"right", {0, 0}, {2, 0}, 0, 1, 0, axis},
      {"up", {1, 1}, {1, 3}, -1, 0, 90, axis},
      {"left", {2, 0}, {0, 0}, 0, -1, 180, axis},
      {"up right", {0, 0}, {1, 1}, -0.70710678f, 0.70710678f, 45, diag},
      {"up left", {0, 0}, {-1, 1}, -0.70710678f, -0.70710678f, 135, diag},
      {"down right", {0, 0}, {1, -1}, 0.70710678f, 0.70710678f, -45, diag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    TouchLineOverlapCheck line(c.p, c.q);
    EXPECT_NEAR(line.a, c.a, 1e-5f);
    EXPECT_NEAR(line.b, c.b, 1e-5f);
    EXPECT_NEAR(line.angle, c.angle, 1e-4f);
    EXPECT_NEAR(line.dividend, c.dividend, 1e-5f);
    EXPECT_NEAR(line.Distance(c.p), 0, 1e-5f);
    EXPECT_NEAR(line.Distance(c.q), 0, 1e-5f);
  }
  // The distance to the infinite line, beyond the move's ends too.
  EXPECT_NEAR(TouchLineOverlapCheck({0, 0}, {1, 0}).Distance({7, -2.5f}), 2.5f, 1e-5f);
}

TEST(BrushOutlineTest, CircleStartsAtTheBottomAndTurnsClockwise) {
  ClipperLib::Path circle;
  BrushOutline::Circle({1, 2}, 0.6f, 10, circle);
  ASSERT_EQ(circle.size(), 10u);
  // The bottom is at 2 - 0.6 = 1.4. Clipper's signed area is negative for clockwise paths when y
  // points up, hence the minus sign where a capsule's area is compared.
  ExpectAt(circle[0], {1, 1.4f});
  EXPECT_LT(At(circle[1]).x, 1) << "the second point is to the left of the bottom";
  EXPECT_LT(ClipperLib::Area(circle), 0) << "clockwise";
  for (const auto& p : circle) EXPECT_NEAR(Vector2::Distance(At(p), {1, 2}), 0.6f, 1e-4f);
}

TEST(BrushOutlineTest, CapsuleHasHalfCirclesBehindAndAheadOfTheMove) {
  struct Case {
    const char* move;
    Vector2 p, q;
  };
  const Case cases[] = {{"horizontal", {1, 1}, {3, 1}}, {"vertical", {1, 3}, {1, 1}}, {"diagonal", {0, 0}, {2, 2}}};
  const float r = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    TouchLineOverlapCheck line(c.p, c.q);
    ClipperLib::Path capsule;
    BrushOutline::Capsule(c.p, c.q, line, r, 10, capsule);
    // Ten segments make two half circles of six points: 0 to 5 round p and 6 to 11 round q. The
    // straight sides are the joins from 5 to 6 and from 11 back to 0.
    ASSERT_EQ(capsule.size(), 12u) << "n + 2 points";
    Vector2 dir = (c.q - c.p).Normalized();
    Vector2 right{dir.y, -dir.x};
    ExpectAt(capsule[0], c.p + right * r);
    ExpectAt(capsule[5], c.p - right * r);
    ExpectAt(capsule[6], c.q - right * r);
    ExpectAt(capsule[11], c.q + right * r);
    double area = -ClipperLib::Area(capsule) / 1e10;
    double len = Vector2::Distance(c.p, c.q);
    EXPECT_GT(ClipperLib::Area(capsule), -1e20) << "no overflow";
    // The rectangle between the ends plus the ten-sided polygon that the two caps make together.
    // For the horizontal case that is 2 * 0.5 * 2 + 0.735 = 2.735.
    EXPECT_NEAR(area, 2 * r * len + 10 * 0.5 * r * r * std::sin(2 * M_PI / 10), 1e-3) << "clockwise, sides straight";
  }
}

class TerrainBrushTest : public TerrainFixture {
 protected:
  // A brush on an inactive object so its fields are set before it wakes.
  template <class T>
  T* MakeBrush(DestructibleTerrain* terrain, float diameter = 1.2f) {
    auto* go = engine::GameObject::Create("Brush");
    go->SetActive(false);
    T* brush = go->AddComponent<T>();
    brush->terrain = terrain;
    brush->diameter = diameter;
    go->SetActive(true);
    return brush;
  }
  static double TotalArea(const DestructibleTerrain& t) {
    double area = 0;
    for (const DestructibleBlock* b : t.blocks) area += FilledArea(*b);
    return area;
  }
  // Queues the event for finger 0 and runs one frame, so the brush has handled it on return and
  // areas can be compared at once. Successive calls form one gesture, so their order matters.
  void Touch(TouchPhase phase, Vector2 world) {
    Input::QueueTouch(0, phase, Screen(world));
    Step();
  }
};

TEST_F(TerrainBrushTest, BoundsAndOverlapFollowTheTouchPhase) {
  auto* brush = MakeBrush<RuntimeCircleDig>(nullptr);
  ASSERT_FLOAT_EQ(brush->radius, 0.6f);
  struct Case {
    const char* what;
    TouchPhase phase;
    Vector2 p, q;  // previous and current point
    ClipBounds bounds;
    Vector2 inside, outside;  // block centres (side 0.85) that do and do not overlap
  };
  // A circle's limit is the radius plus half a block, 0.6 + 0.425 = 1.025. The limits for moves
  // are wider and fit the radius plus block size over dividend: 0.6 + 0.85 / 0.505 = 2.28 along an
  // axis, and 0.6 + 0.85 / 0.714 = 1.79 on the diagonal, where (0, 2.5) is 1.77 from the line and
  // (0, 2.6) is 1.84. An ended touch overlaps nothing, even at its own point.
  const Case cases[] = {
      {"began", TouchPhase::Began, {9, 9}, {1, 1}, {{0.4f, 0.4f}, {1.6f, 1.6f}}, {2.0f, 1}, {2.05f, 1}},
      {"moved right", TouchPhase::Moved, {0, 0}, {2, 0}, {{-0.6f, -0.6f}, {2.6f, 0.6f}}, {1, 2.25f}, {1, 2.32f}},
      {"moved up", TouchPhase::Moved, {0, 0}, {0, 2}, {{-0.6f, -0.6f}, {0.6f, 2.6f}}, {-2.25f, 1}, {2.32f, 1}},
      {"moved diagonally", TouchPhase::Moved, {2, 2}, {0, 0}, {{-0.6f, -0.6f}, {2.6f, 2.6f}}, {0, 2.5f}, {0, 2.6f}},
      {"ended", TouchPhase::Ended, {0, 0}, {1, 1}, {}, {9, 9}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    brush->touchPhase = c.phase;
    brush->previousTouchPoint = c.p;
    brush->currentTouchPoint = c.q;
    ClipBounds b = brush->GetBounds();
    EXPECT_NEAR(b.lowerPoint.x, c.bounds.lowerPoint.x, 1e-5f);
    EXPECT_NEAR(b.lowerPoint.y, c.bounds.lowerPoint.y, 1e-5f);
    EXPECT_NEAR(b.upperPoint.x, c.bounds.upperPoint.x, 1e-5f);
    EXPECT_NEAR(b.upperPoint.y, c.bounds.upperPoint.y, 1e-5f);
    size_t points = brush->GetVertices().size();
    EXPECT_EQ(points, c.phase == TouchPhase::Began ? 10u : c.phase == TouchPhase::Moved ? 12u : 0u);
    EXPECT_EQ(brush->CheckBlockOverlapping(c.inside, 0.85f), c.phase != TouchPhase::Ended);
    EXPECT_FALSE(brush->CheckBlockOverlapping(c.outside, 0.85f));
  }
}

TEST_F(TerrainBrushTest, DigBrushCutsACircleWhereATouchBeginsAndSkipsSmallMoves) {
  DestructibleTerrain* t = MakeTerrain(true, {1, 1, 0});
  MakeBrush<RuntimeCircleDig>(t);
  const double full = 4.25 * 4.25;
  // Ten triangles of r * r * sin(36 degrees) / 2 with r = 0.6, about 1.058.
  const double circle = 10 * 0.5 * 0.36 * std::sin(2 * M_PI / 10);
  Touch(TouchPhase::Began, {3.125f, 3.125f});
  EXPECT_NEAR(full - TotalArea(*t), circle, 1e-3) << "a circle of diameter 1.2 at the terrain's point (2.125, 2.125)";
  EXPECT_GT(t->BlockAt(2, 2)->colliders.size(), 0u) << "the hole's walls collide";
  double afterTouch = TotalArea(*t);
  Touch(TouchPhase::Moved, {3.2f, 3.125f});
  // This point is 0.106 from the skipped one but 0.075 from where the touch began, so distance has
  // to be measured from the last point that was used. If a skipped point were taken over, this
  // move would cut.
  Touch(TouchPhase::Moved, {3.125f, 3.2f});
  EXPECT_EQ(TotalArea(*t), afterTouch) << "moves of 0.1 or less add nothing";
  Touch(TouchPhase::Moved, {3.125f, 3.5f});
  EXPECT_LT(TotalArea(*t), afterTouch - 0.1);
  double afterMove = TotalArea(*t);
  Touch(TouchPhase::Stationary, {1.5f, 1.5f});
  Touch(TouchPhase::Ended, {1.5f, 1.5f});
  EXPECT_EQ(TotalArea(*t), afterMove);
  for (const DestructibleBlock* b : t->blocks) EXPECT_EQ(b->indx, 0);
}

TEST_F(TerrainBrushTest, PenHoldsWithinTheDrawingArea) {
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({2.125f, 2.125f, 0});
  ground->transform().SetLocalScale({4, 4, 1});
  auto* pen = MakeBrush<RuntimeCircleClipper>(nullptr);
  pen->Ground = &ground->transform();
  struct Case {
    Vector3 world, held;
  };
  // The area spans 0.125 to 4.125 and the pen stays 0.2 inside it, from 0.325 to 3.925. That
  // margin does not follow the brush, whose radius is 0.6 here. The axes are limited separately,
  // so (5, 2) moves in x alone.
  const Case cases[] = {
      {{2, 2, 0}, {2, 2, 0}},         {{5, 2, 0}, {3.925f, 2, 0}},         {{-1, -1, 0}, {0.325f, 0.325f, 0}},
      {{2, 9, 0}, {2, 3.925f, 0}},    {{3.9f, 0.4f, 0}, {3.9f, 0.4f, 0}},  {{0.3f, 4, 0}, {0.325f, 3.925f, 0}},
  };
  for (const Case& c : cases) {
    Vector3 h = pen->Hold(c.world);
    EXPECT_NEAR(h.x, c.held.x, 1e-5f);
    EXPECT_NEAR(h.y, c.held.y, 1e-5f);
  }
}

TEST_F(TerrainBrushTest, PenPaintsOnlyWhileDrawingAndAlongTheAreaEdge) {
  DestructibleTerrain* t = MakeTerrain(false);
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({2.125f, 2.125f, 0});
  ground->transform().SetLocalScale({4, 4, 1});
  auto* hand = engine::GameObject::Create("Hand");
  hand->SetActive(false);
  auto* pen = MakeBrush<RuntimeCircleClipper>(t, 0.2f);
  pen->Ground = &ground->transform();
  pen->handEffect = hand;

  Touch(TouchPhase::Began, {2, 2});
  Touch(TouchPhase::Moved, {2.5f, 2});
  EXPECT_EQ(TotalArea(*t), 0) << "an idle pen paints nothing";

  // Draw is the switch: it hands the stroke number to the terrain as ballID and shows the hand.
  // The touches above come before it to show that they leave no paint.
  pen->Draw(4);
  EXPECT_EQ(t->ballID, 4);
  EXPECT_TRUE(hand->activeSelf());
  Touch(TouchPhase::Began, {2, 2});
  EXPECT_GT(TotalArea(*t), 0.02);
  for (float x = 2.5f; x < 7; x += 0.5f) Touch(TouchPhase::Moved, {x, 2});
  ExpectNear(pen->transform().position(), {3.925f, 2, 0});
  float right = 0;
  for (const DestructibleBlock* b : t->blocks) {
    for (const auto& outline : b->polygons) {
      for (const auto& p : outline) right = std::max(right, At(p).x);
    }
    if (FilledArea(*b) > 0) {
      EXPECT_EQ(b->indx, 4);
    }
  }
  // The pen's outline reaches r cos 18 degrees ahead of the held point.
  EXPECT_NEAR(right, 3.925f + 0.1f * std::cos(0.1f * 3.14159265f), 1e-3f) << "the stroke runs along the area's edge";

  pen->StopDraw();
  EXPECT_FALSE(hand->activeSelf());
  double painted = TotalArea(*t);
  Touch(TouchPhase::Moved, {2, 3});
  StepSeconds(0.2);
  // A stopped pen is parked far off the area, and the finger that kept moving has added no paint.
  EXPECT_FLOAT_EQ(pen->transform().position().x, 1000);
  EXPECT_EQ(TotalArea(*t), painted);
}

// The pen throws a rock from the "Rock" pool on one painted step in five (a draw of 0 from 0..4).
TEST_F(TerrainBrushTest, PenWithDebrisThrowsOneRockInFiveFromThePool) {
  auto* rockTemplate = engine::GameObject::Create("RockTemplate");
  rockTemplate->SetActive(false);
  rockTemplate->AddComponent<RockParticle>();
  auto* poolerGo = engine::GameObject::Create("Pooler");
  poolerGo->SetActive(false);
  auto* pooler = poolerGo->AddComponent<ObjectPoolerScript>();
  // The pool starts with 2 rocks and grows when more are out at once, which is why its size is
  // expected to be max(expected, 2).
  pooler->pools.push_back({"Rock", rockTemplate, 2, true});
  poolerGo->SetActive(true);

  DestructibleTerrain* t = MakeTerrain(false);
  auto* pen = MakeBrush<RuntimeCircleClipper>(t, 0.3f);
  pen->digEff = true;
  pen->limitDig = false;
  pen->Draw(1);
  Touch(TouchPhase::Began, {0.3f, 0.5f});
  // The same draws replayed: the chance, then a thrown rock's offsets, scale and three angles.
  engine::Random::Generator replay = engine::Random::Global();
  int expected = 0;
  for (int k = 1; k <= 30; ++k) {
    // Alternating y makes each move about 0.156 long, 0.12 across and 0.1 up or down. The replay
    // counts one chance for each move, so a move too short to paint would put it out of step.
    Touch(TouchPhase::Moved, {0.3f + 0.12f * static_cast<float>(k), 0.5f + 0.1f * static_cast<float>(k % 2)});
    if (replay.Range(0, 5) == 0) {
      ++expected;
      for (int d = 0; d < 3; ++d) replay.Range(0.f, 1.f);
      for (int d = 0; d < 3; ++d) replay.Range(0, 360);
    }
  }
  // Without a single throw the counts below would agree at zero and prove nothing.
  ASSERT_GT(expected, 0);
  EXPECT_EQ(pooler->poolDictionary.at("Rock").size(), static_cast<size_t>(std::max(expected, 2)));
  int shown = 0;
  for (engine::GameObject* rock : pooler->poolDictionary.at("Rock")) {
    if (!rock->activeSelf()) continue;
    ++shown;
    Vector3 p = rock->transform().position();
    EXPECT_FLOAT_EQ(p.z, 0.8f) << "in front of the pen";
    EXPECT_LT(p.x, 4.5f);
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(TerrainBrushTest, AwakeCircleIsClippedOnceWhenTheSceneStarts) {
  DestructibleTerrain* t = MakeTerrain(true, {1, 0, 0});
  auto* go = engine::GameObject::Create("Hole");
  go->SetActive(false);
  go->transform().SetPosition({3.125f, 2.125f, 0});
  auto* clipper = go->AddComponent<AwakeCircleClipper>();
  clipper->terrain = t;
  go->SetActive(true);
  Step(3);
  // clipPosition is in terrain space: 3.125 less the terrain's own x of 1. The terrain wakes
  // before this object does, so its blocks exist when the circle is clipped.
  ExpectNear({clipper->clipPosition.x, clipper->clipPosition.y, 0}, {2.125f, 2.125f, 0});
  const double circle = 10 * 0.5 * 0.36 * std::sin(2 * M_PI / 10);
  EXPECT_NEAR(4.25 * 4.25 - TotalArea(*t), circle, 1e-3);
}

}  // namespace

/*
 * Checks the tweens whose route is more than a straight line: jumps, paths, punches and shakes.
 * Each is stepped at 60 frames a second and sampled at times where its shape is known, and many
 * must then rest on their end value exactly, not nearly. The curve classes behind paths and shakes
 * are also tested directly, without an engine, for their key layout and for input they cannot use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/tween/ShakeCurve.h"
#include "engine/present/tween/TweenPath.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenShapeTest : public EngineTest {
 protected:
  Transform& NewTransform() { return GameObject::Create("Target")->transform(); }
};

TEST_F(TweenShapeTest, JumpHopsAndLandsExactlyOnItsEnd) {
  Transform& t = NewTransform();
  t.SetPosition({0, 1, 0});
  Tweens::Jump(t, {4, 1, 2}, 1.5f, 2, 1)->SetEase(Ease::Linear);
  // Two hops in 1 s take 30 frames each, so frame 15 is the top of the first. A quarter of the way
  // along, x is 4 x 0.25 = 1 and y is 1 + 1.5 = 2.5.
  Step(15);  // the top of the first hop
  EXPECT_NEAR(t.position().x, 1, 1e-3f);
  EXPECT_NEAR(t.position().y, 2.5f, 1e-3f);
  Step(15);  // the first landing
  EXPECT_NEAR(t.position().y, 1, 1e-3f);
  Step(30);
  EXPECT_EQ(t.position(), Vector3(4, 1, 2));
}

TEST_F(TweenShapeTest, PathsWalkByLengthAndEndExactlyOnTheLastPoint) {
  struct Case {
    PathType type;
    std::vector<Vector3> points;
    Vector3 halfway;
  };
  const Case cases[] = {
      // Length 3 + 4: half of 7 is 0.5 up the second leg.
      {PathType::Linear, {{3, 0, 0}, {3, 4, 0}}, {3, 0.5f, 0}},
      // Symmetric arch: its middle is the curve's point at u = 0.5.
      {PathType::CubicBezier, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0.5f, 0.75f, 0}},
  };
  for (const Case& c : cases) {
    Transform& t = NewTransform();
    Tweens::Path(t, c.points, 1, c.type)->SetEase(Ease::Linear);
    Step(30);
    EXPECT_LT(Vector3::Distance(t.position(), c.halfway), 2e-3f) << static_cast<int>(c.type);
    Step(30);
    EXPECT_EQ(t.position(), c.points.back()) << static_cast<int>(c.type);
  }
}

TEST_F(TweenShapeTest, CatmullRomPassesThroughEveryPointAtAnEvenSpeed) {
  Transform& t = NewTransform();
  const Vector3 through{1, 1, 0};
  TweenHandle path = Tweens::Path(t, {through, {2, 0, 0}}, 2, PathType::CatmullRom)->SetEase(Ease::Linear);
  float closest = 1e9f, shortestStep = 1e9f, longestStep = 0;
  Vector3 last = t.position();
  while (path->IsActive()) {
    Step();
    closest = std::min(closest, Vector3::Distance(t.position(), through));
    float stepLength = Vector3::Distance(last, t.position());
    shortestStep = std::min(shortestStep, stepLength);
    longestStep = std::max(longestStep, stepLength);
    last = t.position();
  }
  // The route is at least 2.83 units long and takes 120 frames, about 0.024 a frame. A frame may
  // step over the point itself, so the check allows roughly one step of distance.
  EXPECT_LT(closest, 0.03f);
  EXPECT_LT(longestStep / shortestStep, 1.05f) << "walked by length, not by curve parameter";
  EXPECT_EQ(t.position(), Vector3(2, 0, 0));
}

TEST_F(TweenShapeTest, SpeedBasedPathTakesItsLengthOverTheSpeed) {
  Transform& t = NewTransform();
  // With SetSpeedBased the 3.5 is units per second and not a duration: a length of 3 + 4 = 7 takes
  // 2 s, or 120 frames.
  TweenHandle path = Tweens::Path(t, {{3, 0, 0}, {3, 4, 0}}, 3.5f, PathType::Linear)->SetSpeedBased();
  Step(119);
  EXPECT_TRUE(path->IsActive());
  EXPECT_NEAR(path->Duration(), 2, 1e-5f);
  Step();
  EXPECT_FALSE(path->IsActive());
  EXPECT_EQ(t.position(), Vector3(3, 4, 0));
}

TEST_F(TweenShapeTest, RelativePathPointsAreOffsetsFromTheStart) {
  Transform& t = NewTransform();
  t.SetPosition({10, 10, 0});
  // Both points count from the start, not from one another: the end is 10 + 1 on each axis.
  // Chained offsets would end at x = 12.
  Tweens::Path(t, {{1, 0, 0}, {1, 1, 0}}, 0.5f, PathType::Linear)->SetRelative();
  Step(30);
  EXPECT_EQ(t.position(), Vector3(11, 11, 0));
}

TEST_F(TweenShapeTest, PunchSwingsAroundTheStartAndComesBackExactly) {
  struct Case {
    float elasticity;
    bool goesBehind;
  };
  // An elasticity of 1 lets the punch swing past the start to the other side; with 0 it returns to
  // the start without going below it.
  for (Case c : {Case{1, true}, Case{0, false}}) {
    Transform& t = NewTransform();
    t.SetLocalPosition({1, 1, 1});
    TweenHandle punch = Tweens::PunchPosition(t, {0, 2, 0}, 1, 5, c.elasticity);
    float highest = 1, lowest = 1;
    while (punch->IsActive()) {
      Step();
      highest = std::max(highest, t.localPosition().y);
      lowest = std::min(lowest, t.localPosition().y);
    }
    EXPECT_GT(highest, 2.5f) << "near the full kick early on";
    // The start at 1 plus the kick of 2 is the ceiling, whatever the elasticity.
    EXPECT_LE(highest, 3.f);
    EXPECT_EQ(lowest < 0.9f, c.goesBehind) << "elasticity " << c.elasticity;
    EXPECT_EQ(t.localPosition(), Vector3(1, 1, 1));
  }
}

TEST_F(TweenShapeTest, PunchRotationReturnsToTheStartRotation) {
  Transform& t = NewTransform();
  t.SetLocalRotation(Quaternion::Euler(0, 30, 0));
  TweenHandle punch = Tweens::PunchRotation(t, {0, 15, 0}, 1, 10, 1);
  Step();
  EXPECT_GT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0, 30, 0)), 1);
  // 64 frames with the one above would not be needed; 63 in all already pass the 1 s duration, and
  // the rotation must be restored exactly.
  Step(62);
  EXPECT_FALSE(punch->IsActive());
  EXPECT_EQ(t.localRotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(TweenShapeTest, ShakeIsBoundedRepeatableForASeedAndSettles) {
  auto run = [&](int seed) {
    // The seed is set before the tween is made, so two runs with the same seed must give the same
    // trail, compared value by value.
    Random::InitState(seed);
    Transform& t = NewTransform();
    TweenHandle shake = Tweens::ShakePosition(t, 0.5f, Vector3(0.5f, 0.25f, 0), 20, 90);
    std::vector<Vector3> trail;
    while (shake->IsActive()) {
      Step();
      trail.push_back(t.localPosition());
    }
    return trail;
  };
  std::vector<Vector3> first = run(3), again = run(3), other = run(4);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  for (Vector3 p : first) {
    // Each axis is bound by its own strength; the small margin is for float rounding.
    EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
    EXPECT_LE(std::abs(p.y), 0.25f + 1e-5f);
    EXPECT_EQ(p.z, 0) << "a flat strength keeps the shake in its plane";
  }
  EXPECT_EQ(first.back(), Vector3::Zero());
}

TEST(ShakeCurveTest, KicksSwingBackAndFadeOut) {
  ShakeCurve curve(1, Vector3(1, 1, 0), 6, 0, true, 11);
  const auto& keys = curve.keys();
  ASSERT_EQ(keys.size(), 8u) << "zero, six kicks, zero";
  // Starts at the second kick, because key 0 is zero and its dot product with the first kick could
  // not be negative. The closing zero key is left out for the same reason.
  for (size_t i = 2; i + 1 < keys.size(); ++i) {
    EXPECT_LT(Vector3::Dot(keys[i], keys[i - 1]), 0) << "randomness 0: each kick points back";
    EXPECT_LT(keys[i].Magnitude(), keys[i - 1].Magnitude());
  }
  EXPECT_EQ(curve.At(0), Vector3::Zero());
  EXPECT_EQ(curve.At(1), Vector3::Zero());
}

TEST(TweenPathTest, BadBezierInputFallsBackWithALogLine) {
  // This test has no engine fixture, so it empties the log itself; an older line could otherwise
  // satisfy the check below.
  Log::Clear();
  // Two points cannot form a cubic segment, which needs a start, two controls and an end.
  TweenPath path(PathType::CubicBezier, {{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(path.type(), PathType::Linear);
  EXPECT_EQ(path.At(1), Vector3(1, 0, 0));
  EXPECT_TRUE(Log::Contains("Bezier"));
  TweenPath empty(PathType::CatmullRom, {});
  // A path without points has nowhere to be, so it answers zero for its position and its length.
  EXPECT_EQ(empty.At(0.5f), Vector3::Zero());
  EXPECT_EQ(empty.length(), 0);
}

}  // namespace

/*
 * Flies and jumps objects with UtilsTween in simulated time and checks their path, their timing,
 * the arrival callback and what happens when an end of the flight is missing or destroyed. The
 * fixture places a coin at the origin and a counter 100 units to its right, so durations follow
 * from the speed. DoJumpTest adds the effects manager and vibration setting that a landing uses.
 */
#include "menu/UtilsTween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/FXManager.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/present/device/Haptics.h"
#include "engine/present/tween/Tweens.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UtilsTweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    coin = GameObject::Create("Coin");
    counter = GameObject::Create("Counter");
    counter->transform().SetPosition({100, 0, 0});
  }

  // Signed distance of a point above the straight line from a to b (in x, y).
  static float AboveLine(Vector3 p, Vector3 a, Vector3 b) {
    // The cross product of the line's direction with the vector to the point, divided by the
    // line's length. From (0,0) to (100,0), the point (50,4) gives (100*4 - 0*50) / 100 = 4; below
    // the line the result is negative. The points a and b must differ, or the length is zero.
    Vector3 d = b - a;
    return (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / std::sqrt(d.x * d.x + d.y * d.y);
  }

  GameObject* coin = nullptr;
  GameObject* counter = nullptr;
};

TEST_F(UtilsTweenTest, MoveWithCurveWithoutCurveFliesStraightAtItsSpeedAndPopsTheTarget) {
  int arrived = 0;
  UtilsTween::MoveWithCurve(&coin->transform(), &counter->transform(), 50, 0, 0, 0, [&] { ++arrived; });
  double start = Time::timeAsDouble();
  float worst = 0;
  // The limit of 3 s ends the loop if the flight never arrives; the assertion on arrived then
  // fails instead of the test hanging.
  while (!arrived && Time::timeAsDouble() - start < 3) {
    Step();
    worst = std::max(worst, std::abs(AboveLine(coin->transform().position(), {}, {100, 0, 0})));
    EXPECT_GE(coin->transform().position().x, 0) << "never back behind the start";
  }
  ASSERT_EQ(arrived, 1);
  EXPECT_NEAR(Time::timeAsDouble() - start, 2.0, 0.05) << "100 units at 50 per second";
  EXPECT_LT(worst, 1e-3f) << "the control point equals the start: a straight flight";
  EXPECT_EQ(coin->transform().position(), Vector3(100, 0, 0));
  // The scale is read in the frame of the arrival, while the pop is still running; 0.15 s later it
  // must be back at exactly one.
  EXPECT_GT(counter->transform().localScale().x, 1.1f) << "the target pops";
  StepSeconds(0.15);
  EXPECT_EQ(counter->transform().localScale(), Vector3::One());
  EXPECT_EQ(arrived, 1);
}

TEST_F(UtilsTweenTest, MoveWithCurveBowsUpwardThroughTheRandomControlPoint) {
  UtilsTween::MoveWithCurve(&coin->transform(), &counter->transform(), 60, 0, 1, 1);
  // The loop below ends as soon as the coin has no tween, so one frame passes first to let the
  // flight begin.
  Step();
  float highest = 0;
  while (Tweens::IsTweening(&coin->transform())) {
    Step();
    highest = std::max(highest, AboveLine(coin->transform().position(), {}, {100, 0, 0}));
  }
  // A curve through a control point 4..7.25 units above the start.
  EXPECT_GT(highest, 3.5f);
  EXPECT_LT(highest, 9.f);
  EXPECT_EQ(coin->transform().position(), Vector3(100, 0, 0));
}

TEST_F(UtilsTweenTest, MoveWithCurveWaitsItsDelayInRealTime) {
  // At half speed a delay in scaled time would last two real seconds. After 0.95 + 0.15 = 1.1 real
  // seconds only 0.55 scaled ones have gone by, so a coin that moves shows a real-time wait.
  Time::SetTimeScale(0.5f);
  UtilsTween::MoveWithCurve(&coin->transform(), &counter->transform(), 1000, 1, 0, 0);
  StepSeconds(0.95);
  EXPECT_EQ(coin->transform().position(), Vector3());
  StepSeconds(0.15);
  EXPECT_GT(coin->transform().position().x, 0) << "started after one real second, not two";
}

TEST_F(UtilsTweenTest, MoveWithCurveDoesNothingWithoutBothEndsAndStopsWithTheFlyer) {
  int arrived = 0;
  UtilsTween::MoveWithCurve(nullptr, &counter->transform(), 50, 0, 1, 1, [&] { ++arrived; });
  UtilsTween::MoveWithCurve(&coin->transform(), nullptr, 50, 0, 1, 1, [&] { ++arrived; });
  Step(5);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(engine::Log::Count("MoveWithCurve: no flyer"), 1);
  EXPECT_EQ(engine::Log::Count("MoveWithCurve: no target"), 1);

  // The target goes before the flight starts: no flight.
  GameObject* gone = GameObject::Create("Gone");
  UtilsTween::MoveWithCurve(&coin->transform(), &gone->transform(), 50, 0.5f, 1, 1, [&] { ++arrived; });
  // Destroyed during the 0.5 s delay, so the target was valid at the call and is gone when the
  // flight would begin.
  Objects::Destroy(gone);
  StepSeconds(1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // The flyer goes mid-flight: the flight ends quietly.
  UtilsTween::MoveWithCurve(&coin->transform(), &counter->transform(), 50, 0, 1, 1, [&] { ++arrived; });
  StepSeconds(0.5);
  Objects::Destroy(coin);
  StepSeconds(3);
  // One count covers all four calls: neither a flight that never starts nor one cut short reports
  // an arrival.
  EXPECT_EQ(arrived, 0);
}

class DoJumpTest : public UtilsTweenTest {
 protected:
  void SetUp() override {
    UtilsTweenTest::SetUp();
    GameObject* fxObject = GameObject::Create("FX");
    fx = fxObject->AddComponent<FXManager>();
    GameObject* holder = GameObject::Create("Templates", fxObject);
    // The inactive parent keeps the star template out of play, while the effects manager can still
    // refer to it.
    holder->SetActive(false);
    GameObject* stars = GameObject::Create("StarsSlam", holder);
    stars->AddComponent<ParticleSystem>();
    fx->_starsSlam = stars;
    Prefs::SetInt("VIBRATIONS_ON", 1);
    Step();
  }
  void TearDown() override {
    // The configuration is static and the jump test leaves LessVibrate true, which would otherwise
    // carry over into later tests.
    ABTestManager::ResetConfigs();
    UtilsTweenTest::TearDown();
  }
  FXManager* fx = nullptr;
};

TEST_F(DoJumpTest, JumpsAfterItsDelayThenHidesBuzzesAndBurstsStarsAtTheTarget) {
  for (bool lessVibrate : {false, true}) {
    SCOPED_TRACE(lessVibrate);
    ABTestManager::GlobalConfig.LessVibrate = lessVibrate;
    GameObject* icon = GameObject::Create("Icon");
    int done = 0;
    // PulseCount keeps running across both rounds, so each round compares with its own starting
    // value.
    int pulses = Haptics::PulseCount();
    UtilsTween::DoJump(&icon->transform(), &counter->transform(), [&] { ++done; });
    counter->transform().SetPosition({100, 0, 0});  // where the target is at the call counts
    // The checks stand at 0.25, 1.05 and 1.15 s, around the start at 0.3 s and the landing at 1.1
    // s.
    StepSeconds(0.25);
    EXPECT_EQ(icon->transform().position(), Vector3()) << "waits 0.3 s";
    StepSeconds(0.8);
    EXPECT_EQ(done, 0) << "lands at 1.1 s";
    EXPECT_TRUE(icon->activeSelf());
    StepSeconds(0.1);
    ASSERT_EQ(done, 1);
    EXPECT_EQ(icon->transform().position(), Vector3(100, 0, 0));
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(Haptics::PulseCount(), pulses + 1) << "the same pulse for either kind";
    ASSERT_EQ(counter->transform().childCount(), 1);
    GameObject* burst = counter->transform().GetChild(0)->gameObject();
    EXPECT_EQ(burst->name(), "StarsSlam");
    EXPECT_EQ(burst->transform().position(), Vector3(100, 0, 0));
    // This reaches 3.25 s, past the burst's end at 3.1 s, and leaves the counter without children
    // for the next round, which again expects exactly one.
    StepSeconds(2.1);
    EXPECT_EQ(counter->transform().childCount(), 0) << "the burst is removed after 2 s";
  }
}

TEST_F(DoJumpTest, ATargetGoneBeforeLandingStillEndsTheJump) {
  GameObject* icon = GameObject::Create("Icon");
  int done = 0;
  UtilsTween::DoJump(&icon->transform(), &counter->transform(), [&] { ++done; });
  Objects::Destroy(counter);
  // Past the landing time of 1.1 s: the callback still runs and the icon still hides, so a caller
  // waiting for the end isn't left hanging.
  StepSeconds(1.2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(icon->activeSelf());
  UtilsTween::DoJump(nullptr, &icon->transform());
  EXPECT_TRUE(Log::Contains("DoJump needs an icon and a target"));
}

}  // namespace

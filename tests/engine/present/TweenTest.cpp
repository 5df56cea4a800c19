/*
 * Checks the life of a tween from creation to release: easing, delays, loops, callbacks, time
 * scale, killing, and what happens when its target's object is destroyed. Tests make tweens
 * through Tweens, advance them with Step at 60 frames a second and read the results through
 * handles, which stay readable after the tween has died. A tween made or killed during a step must
 * not upset that step; new ones first run on the next frame and dead ones are released at the end
 * of a step. The later tests hold these rules under callbacks that kill, reset or create tweens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
 protected:
  Transform& NewTransform(const char* name = "Target") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, MoveRunsThroughItsEaseAndLandsExactlyOnTheEnd) {
  Transform& t = NewTransform();
  t.SetPosition({1, 2, 3});
  TweenHandle move = Tweens::Move(t, {5, 2, -1}, 0.5f);  // default ease OutQuad
  Step(15);                                              // half the time
  // OutQuad at half the time is 1 - 0.5 x 0.5 = 0.75, so x has gone from 1 to 4 and z from 3 to 0.
  EXPECT_NEAR(t.position().x, 1 + 4 * 0.75f, 1e-4f);
  EXPECT_NEAR(t.position().z, 3 - 4 * 0.75f, 1e-4f);
  EXPECT_NEAR(move->ElapsedPercentage(), 0.5f, 1e-4f);
  EXPECT_TRUE(move->IsPlaying());
  EXPECT_TRUE(Tweens::AnyAlive());
  Step(15);
  EXPECT_EQ(t.position(), Vector3(5, 2, -1));
  EXPECT_FALSE(move->IsActive()) << "auto-killed on completion, the handle still reads";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(Tweens::AnyAlive()) << "the dead tween left the list at the end of its step";
}

TEST_F(TweenTest, CallbacksRunOnceEachInOrder) {
  std::vector<std::string> calls;
  int updates = 0;
  TweenHandle tw = Tweens::Float(0, 1, 0.25f, [](float) {});
  tw->SetDelay(0.1f)
      ->OnStart([&] { calls.push_back("start"); })
      ->OnUpdate([&] { ++updates; })
      ->OnComplete([&] { calls.push_back("complete"); })
      ->OnKill([&] { calls.push_back("kill"); });
  Step(5);
  EXPECT_TRUE(calls.empty()) << "the delay is not over";
  Step(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
  // The delay ends on frame 6 and the tween on frame 21. Both of these frames update, which makes
  // 21 - 6 + 1 = 16.
  EXPECT_EQ(updates, 16) << "from 0.1 s to 0.35 s at 60 frames a second";
}

TEST_F(TweenTest, ScaledTweensWaitUnderTimeScaleZeroWhileUnscaledOnesRun) {
  Transform& t = NewTransform();
  float unscaledValue = 0;
  int scaledCalls = 0, unscaledCalls = 0;
  Tweens::Scale(t, 3.f, 1);
  Tweens::Float(0, 10, 1, [&](float v) { unscaledValue = v; })->SetEase(Ease::Linear)->SetDelay(0.5f)->SetUpdate(true);
  Tweens::DelayedCall(0.2f, [&] { ++scaledCalls; });
  Tweens::DelayedCall(
      0.2f, [&] { ++unscaledCalls; }, true);
  Time::SetTimeScale(0);
  Step(29);
  EXPECT_EQ(unscaledValue, 0) << "still in its delay";
  // Frame 60 is 1.0 s of unscaled time; 0.5 s of it went into the delay, so the linear tween is
  // halfway, at 5. It ends on frame 90.
  Step(31);
  EXPECT_NEAR(unscaledValue, 5, 1e-3f);
  Step(30);
  EXPECT_EQ(unscaledValue, 10);
  EXPECT_EQ(unscaledCalls, 1);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(t.localScale(), Vector3::One()) << "scaled tween frozen";
  Time::SetTimeScale(1);
  // The scaled tweens have lost nothing to the 90 frozen frames: their full 1 s and 0.2 s are
  // still ahead, and 60 frames cover both.
  Step(60);
  EXPECT_EQ(scaledCalls, 1);
  EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, TweenDiesWithItsTargetsObjectWithoutTouchingItAgain) {
  GameObject* go = GameObject::Create("Piece");
  auto* sprite = go->AddComponent<SpriteRenderer>("ball");
  int writes = 0, kills = 0, completes = 0;
  TweenHandle value = Tweens::To([] { return 0.f; }, [&](float) { ++writes; }, 1, 1);
  // A tween built from a bare getter and setter knows no object. Setting the sprite as its target
  // is what ties its life to the object that owns the sprite.
  value->SetTarget(sprite)->OnKill([&] { ++kills; })->OnComplete([&] { ++completes; });
  TweenHandle move = Tweens::Move(go->transform(), {3, 0, 0}, 1);
  TweenHandle fade = Tweens::Fade(*sprite, 0, 1);
  TweenHandle punch = Tweens::PunchRotation(go->transform(), {0, 0, 30}, 1);
  Step(10);
  EXPECT_EQ(writes, 10);
  Objects::Destroy(go);  // at the end of this frame
  Step();
  // The count is taken after the frame that destroys the object, so the test does not depend on
  // whether the setter still ran in that frame.
  int writesAtDestroy = writes;
  Step(5);
  EXPECT_EQ(writes, writesAtDestroy) << "the setter never runs after the object is gone";
  EXPECT_FALSE(value->IsActive());
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(punch->IsActive());
  EXPECT_EQ(kills, 1);
  // Losing the target is a kill, not a completion: OnKill runs once and OnComplete never.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndValuesOfEveryTweenOnTheTarget) {
  GameObject* go = GameObject::Create("Piece");
  Transform& t = go->transform();
  auto* sprite = go->AddComponent<SpriteRenderer>();
  GameObject* other = GameObject::Create("Other");
  int completes = 0;
  Tweens::Move(t, {2, 0, 0}, 1)->OnComplete([&] { ++completes; });
  Tweens::Scale(t, 0.f, 1);
  Tweens::Fade(*sprite, 0.25f, 1);
  TweenHandle untouched = Tweens::Move(other->transform(), {9, 9, 9}, 1);
  Step(3);
  // The fade is keyed by the sprite and not by the transform, so it is not among the two and goes
  // on.
  EXPECT_EQ(Tweens::Kill(&t, true), 2) << "the two transform tweens";
  EXPECT_EQ(t.position(), Vector3(2, 0, 0));
  EXPECT_EQ(t.localScale(), Vector3::Zero());
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(Tweens::IsTweening(sprite));
  // The move and the scale are already gone, so the fade is the one tween left on this object.
  EXPECT_EQ(Tweens::Kill(go), 1) << "the object's key finds its components' tweens";
  EXPECT_LT(sprite->alpha(), 1);
  EXPECT_GT(sprite->alpha(), 0.25f) << "killed without completing: left where it was";
  EXPECT_TRUE(untouched->IsActive());
}

TEST_F(TweenTest, KillByIdAndKillAll) {
  int completes = 0;
  float a = 0;
  Tweens::Float(0, 1, 1, [&](float v) { a = v; })->SetId("fill")->OnComplete([&] { ++completes; });
  Tweens::Float(0, 1, 1, [](float) {})->SetId("other");
  // Nothing has been stepped yet. Completing still writes the end value and runs OnComplete, so a
  // tween need not have started to be completed.
  EXPECT_EQ(Tweens::KillById("fill", true), 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TheRarerSettingsWorkWhetherATweenHasThemOrNot) {
  // One tween gets a curve that a named ease then replaces, an id and the rarer callbacks;
  // the other gets none of them and still answers an empty id, by which it is found.
  std::vector<std::string> calls;
  float a = 0;
  TweenHandle rich = Tweens::Float(0, 1, 1, [&](float v) { a = v; })
                         ->SetEase([](float t) { return t * t; })
                         ->SetId("rich")
                         ->OnStart([&] { calls.push_back("start"); })
                         ->OnStepComplete([&] { calls.push_back("step"); })
                         ->OnKill([&] { calls.push_back("kill"); })
                         ->SetEase(Ease::Linear);
  TweenHandle plain = Tweens::Float(0, 1, 1, [](float) {});
  Step(30);
  // The t * t curve would give 0.25 here.
  EXPECT_NEAR(a, 0.5f, 1e-4f) << "the named ease replaced the curve";
  EXPECT_EQ(rich->id(), "rich");
  EXPECT_EQ(plain->id(), "");
  EXPECT_EQ(Tweens::KillById(""), 1);
  EXPECT_FALSE(plain->IsActive());
  EXPECT_TRUE(rich->IsActive());
  Step(30);
  EXPECT_EQ(a, 1);
  // A tween without loops still counts as one loop, so its step callback runs once, before the
  // kill.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "kill"}));
}

TEST_F(TweenTest, LoopTypesAndCounts) {
  struct Case {
    LoopType type;
    int loops;
    float atHalfOfSecondLoop;
    float atEnd;
  };
  // At the end, an even number of yoyo loops is back at 0 and an odd number stands at 1.
  // Incremental loops add up: halfway through the second it is 1 + 0.5, after the third 3.
  const Case cases[] = {
      {LoopType::Restart, 2, 0.5f, 1},
      {LoopType::Yoyo, 2, 0.5f, 0},
      {LoopType::Yoyo, 3, 0.5f, 1},
      {LoopType::Incremental, 3, 1.5f, 3},
  };
  for (const Case& c : cases) {
    float v = -1;
    int steps = 0;
    Tweens::Float(0, 1, 0.5f, [&](float x) { v = x; })
        ->SetEase(Ease::Linear)
        ->SetLoops(c.loops, c.type)
        ->OnStepComplete([&] { ++steps; });
    Step(45);  // 0.75 s: half of the second loop
    EXPECT_NEAR(v, c.atHalfOfSecondLoop, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
    // Two loops end on frame 60 and three on frame 90. The totals here are 75 and 105 frames, so
    // each case is well past its end and must hold its value.
    Step(30 * (c.loops - 1));
    EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(steps, c.loops);
  }
}

// Most steps of a tween take a short way: short of its end, with no OnUpdate or OnStepComplete
// kept. Each setting is run twice side by side, once bare and once with an OnUpdate that sends
// every step the long way; both must write the same values frame by frame and complete on the
// frame the setting gives.
TEST_F(TweenTest, EverySettingStepsTheSameWithOrWithoutCallbacksOfItsOwn) {
  struct Case {
    const char* name;
    float duration;
    std::function<void(const TweenHandle&)> set;
    int completesAt;  // frame of OnComplete; 0: still running at the last frame
  };
  // A duration of 0.25 s is 15 frames. A 0.1 s delay adds 6, and loops multiply: 3 x 15 = 45 and 2
  // x 15 = 30. A tween without duration still needs one step to complete.
  const Case cases[] = {
      {"default ease", 0.25f, [](const TweenHandle&) {}, 15},
      {"overshooting ease", 0.25f, [](const TweenHandle& t) { t->SetEase(Ease::OutBack); }, 15},
      {"delay", 0.25f, [](const TweenHandle& t) { t->SetDelay(0.1f); }, 21},
      {"restart loops", 0.25f, [](const TweenHandle& t) { t->SetLoops(3); }, 45},
      {"yoyo loops", 0.25f, [](const TweenHandle& t) { t->SetLoops(2, LoopType::Yoyo)->SetEase(Ease::InBack); }, 30},
      {"incremental loops", 0.25f, [](const TweenHandle& t) { t->SetLoops(3, LoopType::Incremental); }, 45},
      {"endless", 0.25f, [](const TweenHandle& t) { t->SetLoops(-1, LoopType::Yoyo); }, 0},
      {"no duration", 0, [](const TweenHandle&) {}, 1},
      {"kept after completing", 0.25f, [](const TweenHandle& t) { t->SetAutoKill(false); }, 15},
      {"from", 0.25f, [](const TweenHandle& t) { t->From(); }, 15},
      {"relative", 0.25f, [](const TweenHandle& t) { t->SetRelative(); }, 15},
      {"speed based", 40, [](const TweenHandle& t) { t->SetSpeedBased(); }, 15},  // 10 units at 40/s
      {"curve", 0.25f, [](const TweenHandle& t) { t->SetEase([](float x) { return x * x * x; }); }, 15},
  };
  constexpr int kFrames = 60;
  for (const Case& c : cases) {
    struct Run {
      float value = -1;
      std::vector<float> values;  // after each frame
      std::vector<int> states;    // active and complete, after each frame
      int completedAt = 0, completions = 0, updates = 0;
      TweenHandle tween;
    };
    Run bare, called;
    // The setter and OnComplete hold a pointer to the Run, which stays in place on the stack while
    // its tween is alive.
    for (Run* run : {&bare, &called}) {
      run->tween = Tweens::Float(0, 10, c.duration, [run](float v) { run->value = v; });
      c.set(run->tween);
      run->tween->OnComplete([run] {
        ++run->completions;
        run->completedAt = Time::frameCount();
      });
    }
    called.tween->OnUpdate([&called] { ++called.updates; });
    // The frame counter runs on from case to case, so completion is measured from here.
    const int firstFrame = Time::frameCount();
    for (int frame = 0; frame < kFrames; ++frame) {
      Step();
      for (Run* run : {&bare, &called}) {
        run->values.push_back(run->value);
        // Packs both flags into one number: 2 is running, 1 is completed and killed, 3 is
        // completed but kept alive by SetAutoKill(false).
        run->states.push_back(run->tween->IsActive() * 2 + run->tween->IsComplete());
      }
    }
    // Exact equality is meant: the short way and the long way have to produce the same floats, not
    // close ones.
    EXPECT_EQ(bare.values, called.values) << c.name;
    EXPECT_EQ(bare.states, called.states) << c.name;
    EXPECT_EQ(bare.completedAt, called.completedAt) << c.name;
    EXPECT_EQ(bare.completions, c.completesAt ? 1 : 0) << c.name;
    EXPECT_EQ(called.completions, bare.completions) << c.name;
    // completedAt stays 0 for the endless case, which must not have firstFrame taken from it.
    EXPECT_EQ(bare.completedAt ? bare.completedAt - firstFrame : 0, c.completesAt) << c.name;
    EXPECT_GT(called.updates, 0) << c.name;
    // The endless and the kept tween are still alive here and point into bare and called, which go
    // out of scope with this pass of the loop. The step after the kill lets the dead tweens go.
    Tweens::KillAll();
    Step();
  }
}

// A step that gains a callback or dies inside its own setter: the step goes on as one that had
// the callback, or stops, the same frame.
TEST_F(TweenTest, ASetterMayGiveItsTweenACallbackOrKillIt) {
  int writes = 0, updates = 0;
  // The handle is declared on its own line so that the setter can capture it by reference and use
  // it once it has been assigned.
  TweenHandle gaining;
  gaining = Tweens::Float(0, 1, 1, [&](float) {
    if (++writes == 5) gaining->OnUpdate([&] { ++updates; });
  });
  int killedWrites = 0, completes = 0;
  TweenHandle killed;
  killed = Tweens::Float(0, 1, 1, [&](float) {
    if (++killedWrites == 5) killed->Kill();
  });
  killed->OnComplete([&] { ++completes; });
  Step(10);
  // The callback is attached during the fifth step and already runs in that step, so steps 5 to 10
  // make 6 updates.
  EXPECT_EQ(updates, 6) << "from the step that gave it, on";
  EXPECT_EQ(killedWrites, 5);
  EXPECT_FALSE(killed->IsActive());
  // Killing without completing leaves the tween inactive but not complete, and OnComplete stays
  // silent.
  EXPECT_FALSE(killed->IsComplete());
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
  float v = 0;
  TweenHandle tw = Tweens::Float(0, 1, 0.5f, [&](float x) { v = x; })->SetLoops(-1, LoopType::Yoyo);
  Step(600);
  EXPECT_TRUE(tw->IsActive());
  EXPECT_TRUE(std::isinf(tw->Duration()));
  // 10 s are 20 loops of 0.5 s. The 0.833 s more take it through a forward loop and 0.333 s into
  // the backward one.
  Step(50);  // into a backward loop (10 s + 5/6 s)
  tw->Complete();
  EXPECT_EQ(v, 0) << "a backward loop ends at the start value";
  EXPECT_FALSE(tw->IsActive());
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
  Transform& t = NewTransform();
  t.SetLocalPosition({2, 0, 0});
  Tweens::MoveLocal(t, {1, 1, 0}, 0.5f)->SetRelative();
  Step(30);
  EXPECT_EQ(t.localPosition(), Vector3(3, 1, 0));

  float v = 5;
  // Getter and setter share v, so the 5 has to be read before the 20 is written; the tween then
  // runs from 20 back to 5.
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 20, 1)->From();
  EXPECT_EQ(v, 20) << "From jumps to the given value at once";
  Step(60);
  EXPECT_EQ(v, 5);

  // The move above left x at 3, which makes the way to 13 the 10 units. After 1 s at 5 a second x
  // is 8.
  TweenHandle fast = Tweens::MoveX(t, 13, 5)->SetSpeedBased()->SetEase(Ease::Linear);  // 10 units at 5/s
  Step(60);
  EXPECT_NEAR(t.position().x, 8, 1e-3f);
  EXPECT_NEAR(fast->Duration(), 2, 1e-6f);
  Step(60);
  EXPECT_EQ(t.position().x, 13);
  EXPECT_EQ(t.position().y, 1) << "one axis only";
}

TEST_F(TweenTest, PauseRestartAndCustomEase) {
  float v = 0;
  TweenHandle tw =
      Tweens::Float(0, 8, 1, [&](float x) { v = x; })->SetEase([](float t) { return t * t * t; })->SetAutoKill(false);
  Step(30);
  // 8 x 0.5 x 0.5 x 0.5 = 1.
  EXPECT_NEAR(v, 1, 1e-3f);
  tw->Pause();
  Step(30);
  EXPECT_NEAR(v, 1, 1e-3f);
  EXPECT_FALSE(tw->IsPlaying());
  tw->Play();
  // The 30 paused frames did not count, so these complete the 1 s although 90 frames have passed.
  Step(30);
  EXPECT_EQ(v, 8);
  EXPECT_TRUE(tw->IsActive()) << "kept: no auto-kill";
  EXPECT_TRUE(tw->IsComplete());
  tw->Restart();
  // Restart writes the start value at once, without waiting for a step.
  EXPECT_EQ(v, 0);
  Step(30);
  EXPECT_NEAR(v, 1, 1e-3f);
}

TEST_F(TweenTest, RotationBeyond360SpinsWhileFastTakesTheShortWay) {
  Transform& spinner = NewTransform("Spinner");
  Transform& shortWay = NewTransform("Short");
  Tweens::RotateLocal(spinner, {0, 0, 720}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  Tweens::RotateLocal(shortWay, {0, 0, 270}, 1)->SetEase(Ease::Linear);
  Step(15);
  EXPECT_LT(Quaternion::Angle(spinner.localRotation(), Quaternion::Euler(0, 0, 180)), 0.05f);
  // 270 degrees is the same facing as -90, and the short way goes there backwards: a quarter of
  // the time gives -22.5.
  EXPECT_LT(Quaternion::Angle(shortWay.localRotation(), Quaternion::Euler(0, 0, -22.5f)), 0.05f);
  Step(15);
  EXPECT_LT(Quaternion::Angle(spinner.localRotation(), Quaternion::Identity()), 0.05f) << "one full turn";
  // A rotation cannot tell a full turn from none, so the samples between the turns are what prove
  // the spin. Frame 38 is 38 / 60 x 720 = 456 degrees, which is 96 into the second turn.
  Step(8);
  EXPECT_LT(Quaternion::Angle(spinner.localRotation(), Quaternion::Euler(0, 0, 96)), 0.05f);
  Step(22);
  EXPECT_LT(Quaternion::Angle(spinner.localRotation(), Quaternion::Identity()), 0.05f) << "two full turns";
  EXPECT_LT(Quaternion::Angle(shortWay.localRotation(), Quaternion::Euler(0, 0, -90)), 0.05f);
}

TEST_F(TweenTest, ANewRunOfTheEngineForgetsTheOldTweens) {
  int writes = 0;
  Tweens::Float(0, 1, 10, [&](float) { ++writes; });
  Step();
  Restart();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Tweens::Float(0, 1, 1, [&](float) { ++writes; });
  Step();
  EXPECT_EQ(writes, 2) << "the new run steps its own tween once, the old one never again";
}

TEST_F(TweenTest, KillingInsideACallbackIsSafe) {
  Transform& t = NewTransform();
  int calls = 0;
  TweenHandle a = Tweens::Move(t, {1, 0, 0}, 1);
  // 0.1 s is 6 frames, so the callback runs within the last of the steps below. It kills every
  // tween, its own included, while the step is still under way, and then adds one.
  Tweens::Float(0, 1, 0.1f, [](float) {})->OnComplete([&] {
    ++calls;
    Tweens::KillAll();
    Tweens::Move(t, {0, 5, 0}, 0.1f);  // made during the step: runs from the next frame
  });
  Step(6);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(a->IsActive());
  // The one active tween is the move made in the callback; the kill before it must not reach it.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Step(6);
  EXPECT_EQ(t.position().y, 5);
}

// The callbacks touch their captures after the call: were the running function freed, the
// sanitizer build would catch it.
TEST_F(TweenTest, ACallbackMayKillOrResetItsOwnTween) {
  int key = 0, calls = 0;
  TweenHandle done = Tweens::Float(0, 1, 1, [](float) {})->SetTarget(&key)->OnComplete([&] {
    Tweens::Kill(&key);
    ++calls;
  });
  // Complete runs the callback before it returns, so the kill inside reaches a tween that is in
  // the middle of completing.
  done->Complete();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(done->IsActive());

  TweenHandle resetting = Tweens::Float(0, 1, 1, [](float) {})->OnUpdate([&] {
    Tweens::Reset();
    ++calls;
  });
  Step();
  // One call came from each of the two tweens; the reset must not cut its callback short.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(resetting->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A dead tween lets go of what its functions hold at the end of the next step, however it died:
// between frames, or inside another tween's callback during the step.
TEST_F(TweenTest, ADeadTweenIsLetGoAtTheEndOfTheNextStep) {
  // The use count shows who still holds the value: this variable and the setters of the two tweens
  // make 3. Both handles stay in scope, so the count can fall only when a dead tween gives up its
  // functions.
  auto held = std::make_shared<int>(0);
  TweenHandle between = Tweens::Float(0, 1, 10, [held](float) {});
  TweenHandle during = Tweens::Float(0, 1, 10, [held](float) {});
  Tweens::Float(0, 1, 10, [](float) {})->OnUpdate([&] {
    // The third step of this test, so that the kill comes from inside another tween's callback.
    if (Time::frameCount() == 3) during->Kill();
  });
  Step();
  EXPECT_EQ(held.use_count(), 3);
  between->Kill();
  EXPECT_EQ(held.use_count(), 3) << "kept until the step";
  Step();
  EXPECT_EQ(held.use_count(), 2);
  Step();
  EXPECT_FALSE(during->IsActive());
  EXPECT_EQ(held.use_count(), 1) << "killed during the step, dropped at its end";
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// The memory of a tween that is gone goes to a new tween only once no handle reads it.
TEST_F(TweenTest, AHandleKeepsItsDeadTweenWhileNewTweensAreMade) {
  TweenHandle kept = Tweens::Float(0, 1, 0.25f, [](float) {})->SetId("kept");
  Step(30);  // completed, killed and dropped from the list
  ASSERT_FALSE(kept->IsActive());
  // These pointers are compared and never followed, since their tweens may be gone or their memory
  // used again.
  std::vector<const Tween*> made;
  for (int round = 0; round < 4; ++round) {
    // The handle returned here is dropped at the end of the statement, which frees these tweens'
    // memory for reuse in later rounds. Several rounds give the kept tween's memory a chance to be
    // handed out wrongly.
    for (int i = 0; i < 40; ++i) made.push_back(Tweens::Float(0, 1, 0.01f, [](float) {}).get());
    Step(2);  // these end and go, their handles long dropped
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
  EXPECT_EQ(std::count(made.begin(), made.end(), kept.get()), 0);
  EXPECT_EQ(kept->id(), "kept");
  EXPECT_FALSE(kept->IsActive());
  EXPECT_TRUE(kept->IsComplete());
  EXPECT_FLOAT_EQ(kept->Duration(), 0.25f);
}

// What a dead tween lets go of may make or kill tweens as it is destroyed: it finds the list
// settled, and what it makes runs from the next step as any new tween.
TEST_F(TweenTest, WhatADeadTweenLetsGoMayMakeOrKillTweens) {
  struct RunsOnExit {
    explicit RunsOnExit(std::function<void()> f) : fn(std::move(f)) {}
    ~RunsOnExit() { fn(); }
    std::function<void()> fn;
  };
  int made = 0, others = 0;
  TweenHandle before = Tweens::Float(0, 1, 10, [&](float) { ++others; });
  TweenHandle victim = Tweens::Float(0, 1, 10, [](float) {});
  // Built in place by make_shared, so fn runs once. A RunsOnExit that was copied would run it
  // again when the copy was destroyed.
  auto held = std::make_shared<RunsOnExit>([&] {
    for (int i = 0; i < 64; ++i) Tweens::Float(0, 1, 10, [&](float) { ++made; });
    victim->Kill();
  });
  TweenHandle dying = Tweens::Float(0, 1, 10, [held](float) {});
  TweenHandle after = Tweens::Float(0, 1, 10, [&](float) { ++others; });
  // Leaves the setter of the dying tween as the sole owner, so that letting go of the setter is
  // what runs the function.
  held.reset();
  dying->Kill();
  Step();
  EXPECT_EQ(made, 0) << "made at the end of the step, they wait for the next";
  EXPECT_FALSE(victim->IsActive());
  Step();
  EXPECT_EQ(made, 64);
  // The tweens on either side of the dying one are stepped once in each of the two steps, neither
  // skipped nor run twice.
  EXPECT_EQ(others, 4);
  // The 64 new tweens and the two neighbours; the dying one and the victim are gone.
  EXPECT_EQ(Tweens::ActiveCount(), 66);
}

// A tween that joins a sequence leaves the top-level list but keeps running through it.
TEST_F(TweenTest, ATweenJoiningASequenceRunsOnlyThroughIt) {
  float value = 0;
  int writes = 0;
  TweenHandle part = Tweens::Float(0, 1, 0.5f, [&](float v) {
    value = v;
    ++writes;
  });
  Step();
  EXPECT_EQ(writes, 1);
  // No handle is kept to this sequence, yet it must run to its end. Its tween starts writing value
  // only after the interval, when part has finished, so the last value written is 2.
  Tweens::NewSequence()->AppendInterval(0.5f)->Append(Tweens::Float(0, 2, 0.5f, [&](float v) { value = v; }));
  SequenceHandle seq = Tweens::NewSequence();
  TweenHandle joined = Tweens::Float(0, 1, 0.25f, [&](float) { ++writes; });
  seq->Append(joined);
  Step();
  // Two writes from the plain tween and one from the joined one. Had the joined tween stayed in
  // the top-level list as well, there would be 4.
  EXPECT_EQ(writes, 3) << "the plain tween and the joined one, once, through the sequence";
  EXPECT_TRUE(joined->IsNested());
  StepSeconds(1.2);
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

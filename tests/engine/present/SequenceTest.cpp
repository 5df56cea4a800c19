/*
 * Checks how a sequence lays its tweens, callbacks and intervals on one timeline and plays them
 * over loops. The tests build a sequence, step the engine at 60 frames a second and compare values
 * and callback order with times worked out by hand. Nested tweens are stepped by their sequence
 * and not by the top-level list, yet they can still be found and killed by target. Items have to
 * be added before the first step, because a running sequence refuses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SequenceTest : public EngineTest {};

// The timeline, worked out by hand: a runs 0 -> 10 over [0, 0.5], b runs 0 -> 1 over
// [0.25, 0.75], a callback sits at 0.5. Two yoyo loops of 0.75 s.
struct Expected {
  float a;
  float b;  // -1: b has not started yet
};
// Gives the expected values at a time since the start. At 1.0 s, for example, loop is 1 and within
// is 0.25, so s is 0.75 - 0.25 = 0.5, which gives a = 10 and b = 0.5.
Expected Timeline(double seconds) {
  const double loopLength = 0.75;
  int loop = static_cast<int>(seconds / loopLength);
  double within = seconds - loop * loopLength;
  // From 1.5 s on the sequence is over. Holding it at the end of the second, backward loop makes s
  // 0, so a and b both rest at 0.
  if (loop >= 2) {
    loop = 1;
    within = loopLength;
  }
  double s = loop % 2 == 0 ? within : loopLength - within;
  // In the first loop b's setter has not run before 0.25 s and the variable keeps its initial -1.
  // In the backward loop b has already started, so it is held at 0 instead.
  bool bStarted = loop > 0 || s >= 0.25;
  return {static_cast<float>(std::clamp(s / 0.5, 0.0, 1.0) * 10),
          bStarted ? static_cast<float>(std::clamp((s - 0.25) / 0.5, 0.0, 1.0)) : -1.f};
}

TEST_F(SequenceTest, InsertAndYoyoLoopsFollowTheTimelineFrameByFrame) {
  float a = -1, b = -1;
  int callbacks = 0, completes = 0, loopsDone = 0;
  SequenceHandle seq = Tweens::NewSequence();
  seq->Append(Tweens::Float(0, 10, 0.5f, [&](float v) { a = v; })->SetEase(Ease::Linear))
      ->Insert(0.25f, Tweens::Float(0, 1, 0.5f, [&](float v) { b = v; })->SetEase(Ease::Linear))
      ->InsertCallback(0.5f, [&] { ++callbacks; })
      ->SetLoops(2, LoopType::Yoyo)
      ->OnStepComplete([&] { ++loopsDone; })
      ->OnComplete([&] { ++completes; });
  // The duration includes the loops: 2 x 0.75 s.
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "the nested tweens run inside the sequence only";

  const std::map<int, int> kCallbacksAt = {{29, 0}, {30, 1}, {59, 1}, {60, 2}};
  for (int frame = 1; frame <= 100; ++frame) {
    Step();
    Expected e = Timeline(Time::TimeNs() * 1e-9);
    ASSERT_NEAR(a, e.a, 1e-3f) << "frame " << frame;
    ASSERT_NEAR(b, e.b, 1e-4f) << "frame " << frame;
    // Forward through 0.5 s at frame 30, back through it on the yoyo at frame 60.
    if (auto it = kCallbacksAt.find(frame); it != kCallbacksAt.end()) {
      EXPECT_EQ(callbacks, it->second) << "frame " << frame;
    }
    // Frame 89 is 1.483 s, the last frame before the end at 1.5 s on frame 90.
    if (frame == 89) {
      EXPECT_TRUE(seq->IsActive());
    }
  }
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(loopsDone, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindInOrder) {
  GameObject* go = GameObject::Create("Mover");
  Transform& t = go->transform();
  std::vector<std::string> calls;
  SequenceHandle seq = Tweens::NewSequence();
  // One loop: the first move covers 0 to 0.25 s. The second move and the joined scale both begin
  // at 0.25 s, wait out their delay until 0.5 s and run to 0.75 s.
  seq->AppendCallback([&] { calls.push_back("begin"); })
      ->Append(Tweens::MoveX(t, 4, 0.25f))
      ->Append(Tweens::MoveX(t, 0, 0.25f)->SetDelay(0.25f))
      ->Join(Tweens::Scale(t, 2.f, 0.25f)->SetDelay(0.25f))
      ->AppendCallback([&] { calls.push_back("end"); })
      ->SetLoops(2);
  EXPECT_FLOAT_EQ(seq->Duration(false), 0.75f) << "a joined tween's delay counts in its span";
  Step(15);
  EXPECT_EQ(t.position().x, 4);
  Step(14);
  EXPECT_EQ(t.position().x, 4) << "the second move's delay";
  Step(15);  // just before the end of the first loop
  // Frame 44 is 0.733 s, so both tweens are 93% through their time; the default ease has already
  // brought them within 0.5% of their ends.
  EXPECT_LT(t.position().x, 0.05f);
  EXPECT_GT(t.localScale().x, 1.95f);
  // Frame 53 is 0.883 s, or 0.133 s into the second loop, about halfway through the first move.
  // The scale tween has not begun again, so its value of 2 must have been undone by the rewind.
  Step(9);  // into the second loop: rewound, then moving right again
  EXPECT_GT(t.position().x, 1);
  EXPECT_LT(t.position().x, 4);
  EXPECT_EQ(t.localScale(), Vector3::One()) << "rewound to its start";
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin"}));
  Step(40);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin", "end"}));
  EXPECT_EQ(t.position().x, 0);
}

TEST_F(SequenceTest, PrependAndIntervalsShiftTheTimeline) {
  std::vector<std::string> calls;
  SequenceHandle seq = Tweens::NewSequence();
  seq->Append(Tweens::Float(0, 1, 0.5f, [](float) {})->OnStart([&] { calls.push_back("main"); }))
      ->Prepend(Tweens::Float(0, 1, 0.25f, [](float) {})->OnStart([&] { calls.push_back("first"); }))
      ->PrependInterval(0.25f)
      ->AppendInterval(0.5f);
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
  Step(14);
  EXPECT_TRUE(calls.empty()) << "inside the prepended interval";
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // Frame 31 is 0.517 s, just past the start of "main" at 0.5 s.
  Step(15);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "main"}));
  Step(60);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, KillingATargetStopsItsTweenInsideASequenceOnly) {
  Transform& a = GameObject::Create("A")->transform();
  Transform& b = GameObject::Create("B")->transform();
  SequenceHandle seq = Tweens::NewSequence();
  seq->Append(Tweens::MoveX(a, 10, 1)->SetEase(Ease::Linear))->Join(Tweens::MoveX(b, 10, 1)->SetEase(Ease::Linear));
  Step(30);
  EXPECT_TRUE(Tweens::IsTweening(&a)) << "seen inside the sequence";
  // The count is of the nested tween alone; the sequence and b's tween must survive it.
  EXPECT_EQ(Tweens::Kill(&a), 1);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));
  float aStopped = a.position().x;
  Step(30);
  EXPECT_EQ(a.position().x, aStopped);
  EXPECT_EQ(b.position().x, 10);
  EXPECT_FALSE(seq->IsActive()) << "the sequence ran to its end";
}

TEST_F(SequenceTest, ANestedTweenWhoseObjectDiesIsDroppedWhileTheRestGoesOn) {
  GameObject* doomed = GameObject::Create("Doomed");
  Transform& keeper = GameObject::Create("Keeper")->transform();
  int completes = 0;
  SequenceHandle seq = Tweens::NewSequence();
  seq->Append(Tweens::Move(doomed->transform(), {5, 0, 0}, 1))
      ->Join(Tweens::Move(keeper, {0, 5, 0}, 1))
      ->OnComplete([&] { ++completes; });
  Step(10);
  Objects::DestroyImmediate(doomed);
  // 70 frames in all pass the 1 s end, so the sequence must complete although one of its tweens
  // has lost its object.
  Step(60);
  EXPECT_EQ(keeper.position(), Vector3(0, 5, 0));
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRemainingCallbacks) {
  int calls = 0;
  float v = 0;
  SequenceHandle seq = Tweens::NewSequence();
  seq->Append(Tweens::Float(0, 3, 1, [&](float x) { v = x; }))->AppendCallback([&] { ++calls; });
  // Any address can serve as a target key. Here it stands for the whole sequence, so the kill
  // below finds the sequence itself.
  seq->SetTarget(&calls);
  Step(5);
  // Only 5 of 60 frames have run. Completing has to carry the float to 3 and then fire the
  // callback placed after it.
  Tweens::Kill(&calls, true);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, ARunningSequenceRefusesNewItems) {
  SequenceHandle seq = Tweens::NewSequence();
  seq->AppendInterval(1);
  Step();
  seq->Append(Tweens::Float(0, 1, 1, [](float) {}));
  // The interval lengthens the timeline without counting as an item, so 0 shows that the late
  // tween was turned away.
  EXPECT_EQ(seq->itemCount(), 0);
  EXPECT_TRUE(Log::Contains("cannot change"));
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Host : Component {};

class StepTest : public EngineTest {
 protected:
  Host* host() {
    if (!host_) host_ = GameObject::Create("Host")->AddComponent<Host>();
    return host_.Get();
  }
  Ref<Host> host_;
};

Routine WaitThenMark(double seconds, int* resumedFrame) {
  co_await WaitForSeconds{seconds};
  *resumedFrame = Time::frameCount();
}

TEST_F(StepTest, WaitResumesOnTheFirstFrameAtOrAfterItsTime) {
  int resumed = -1;
  host()->StartCoroutine(WaitThenMark(0.25, &resumed));
  Step(14);
  EXPECT_EQ(resumed, -1);
  Step();
  EXPECT_EQ(resumed, 15) << "15 frames of 1/60 s reach 0.25 s exactly";
  EXPECT_GE(Time::TimeNs(), 250'000'000);
}

TEST_F(StepTest, RunsAtOnceUpToTheFirstWait) {
  std::vector<int> log;
  auto body = [](std::vector<int>* out) -> Routine {
    out->push_back(1);
    co_await NextFrame{};
    out->push_back(2);
  };
  host()->StartCoroutine(body(&log));
  EXPECT_EQ(log, (std::vector<int>{1}));
  Step();
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

Routine Child(std::vector<std::string>* out) {
  out->push_back("child-start");
  co_await WaitForSeconds{0.1};
  out->push_back("child-end");
}

Routine Parent(std::vector<std::string>* out) {
  out->push_back("parent-start");
  co_await Child(out);
  out->push_back("parent-end");
}

TEST_F(StepTest, NestedStepRunsToCompletionBeforeItsParentGoesOn) {
  std::vector<std::string> log;
  host()->StartCoroutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
  StepSeconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(StepTest, StepDiesWithItsOwner) {
  int resumed = -1;
  host()->StartCoroutine(WaitThenMark(0.1, &resumed));
  EXPECT_EQ(Scheduler::RunningCount(), 1);
  Objects::DestroyImmediate(host()->gameObject());
  StepSeconds(0.5);
  EXPECT_EQ(resumed, -1);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(StepTest, StopByHandleNameAndDeactivation) {
  int a = -1, b = -1, c = -1;
  Coroutine ha = host()->StartCoroutine(WaitThenMark(0.1, &a));
  host()->StartCoroutine(WaitThenMark(0.1, &b), "named");
  host()->StopCoroutine(ha);
  host()->StopCoroutine("named");
  EXPECT_FALSE(ha.IsRunning());
  host()->StartCoroutine(WaitThenMark(0.1, &c));
  host()->gameObject()->SetActive(false);
  StepSeconds(0.3);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, -1);
  // An inactive object cannot start a step.
  EXPECT_FALSE(host()->StartCoroutine(WaitThenMark(0.1, &c)));
}

// A wait on a condition goes on at once when the condition already lets it, else checks it once
// every frame: WaitUntil while it is false, WaitWhile while it is true.
TEST_F(StepTest, ConditionWaitsGoOnAtOnceWhenLetElseCheckEachFrame) {
  for (bool until : {true, false}) {
    SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
    bool flag = false;
    int phase = 0;
    auto body = [](bool untilFlag, bool* f, int* p) -> Routine {
      if (untilFlag) {
        co_await WaitUntil{[] { return true; }};
      } else {
        co_await WaitWhile{[] { return false; }};
      }
      *p = 1;
      if (untilFlag) {
        co_await WaitUntil{[f] { return *f; }};
      } else {
        co_await WaitWhile{[f] { return !*f; }};
      }
      *p = 2;
    };
    host()->StartCoroutine(body(until, &flag, &phase));
    EXPECT_EQ(phase, 1);
    Step(5);
    EXPECT_EQ(phase, 1);
    flag = true;
    Step();
    EXPECT_EQ(phase, 2);
  }
}

TEST_F(StepTest, ScaledAndUnscaledWaits) {
  int scaled = -1, unscaled = -1;
  auto real = [](int* out) -> Routine {
    co_await WaitForSecondsRealtime{0.1};
    *out = Time::frameCount();
  };
  host()->StartCoroutine(WaitThenMark(0.1, &scaled));
  host()->StartCoroutine(real(&unscaled));
  Time::SetTimeScale(0);
  StepSeconds(0.5);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(unscaled, 6);
  Time::SetTimeScale(1);
  StepSeconds(0.2);
  EXPECT_GT(scaled, 0);
}

TEST_F(StepTest, AnExceptionStopsTheStepWithALogLine) {
  auto body = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  host()->StartCoroutine(body(), "thrower");
  Step(2);
  EXPECT_TRUE(Log::Contains("boom"));
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(StepTest, DelayedCallsByNameCancelAndRearm) {
  int fired = 0;
  host()->Invoke("tick", 0.5, [&] { ++fired; });
  EXPECT_TRUE(host()->IsInvoking("tick"));
  StepSeconds(0.3);
  host()->CancelInvoke("tick");
  host()->Invoke("tick", 0.5, [&] { ++fired; });  // re-armed
  StepSeconds(0.3);
  EXPECT_EQ(fired, 0);
  StepSeconds(0.25);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(host()->IsInvoking("tick"));
}

TEST_F(StepTest, RepeatingCallAndOwnerBoundCalls) {
  int repeats = 0, orphaned = 0;
  host()->InvokeRepeating("rep", 0.1, 0.1, [&] { ++repeats; });
  StepSeconds(0.55);
  EXPECT_EQ(repeats, 5);
  GameObject* other = GameObject::Create("Other");
  Scheduler::After(0.1, [&] { ++orphaned; }, other);
  Objects::Destroy(other);
  StepSeconds(0.3);
  EXPECT_EQ(orphaned, 0) << "a call bound to a destroyed object never runs";
}

Routine Forever() {
  while (true) co_await NextFrame{};
}

// Runs fn when it is destroyed: held by a frame, a call or a wait, it shows what their ending does.
struct RunsOnExit {
  explicit RunsOnExit(std::function<void()> f) : fn(std::move(f)) {}
  std::function<void()> fn;
  ~RunsOnExit() { fn(); }
};

// Dropping everything while a step's frame, as it is destroyed, stops another step and starts
// new ones: nothing is left running, and the owner's later steps are still found by StopAll.
Routine HoldsUntilDropped(std::function<void()> onExit) {
  RunsOnExit guard{std::move(onExit)};
  while (true) co_await NextFrame{};
}
TEST_F(StepTest, ResetDropsWhatDestroyedFramesStopOrStart) {
  GameObject* owner = GameObject::Create("Owner");
  Coroutine other = Scheduler::Start(Forever(), owner);
  Scheduler::Start(HoldsUntilDropped([&] {
    Scheduler::Stop(other);
    for (int i = 0; i < 64; ++i) Scheduler::Start(Forever(), owner);
  }));
  Scheduler::Start(Forever(), owner);
  Scheduler::Reset();
  EXPECT_EQ(Scheduler::RunningCount(), 0);
  Scheduler::Start(Forever(), owner);
  Scheduler::StopAll(owner);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

// Stopping or cancelling everything of one owner also drops what belongs to an owner already
// gone, whether that entry is older or newer than the last such sweep, and leaves the rest.
TEST_F(StepTest, StopAllAndCancelAllDropTheOwnersEntriesAndThoseOfGoneOwners) {
  GameObject* keep = GameObject::Create("Keep");
  GameObject* a = GameObject::Create("A");
  Scheduler::After(1, [] {}, keep);
  Scheduler::Start(Forever(), keep);
  Scheduler::After(1, [] {}, a);
  Scheduler::Start(Forever(), a);
  Scheduler::After(1, [] {});  // no owner
  int calls = Scheduler::PendingCount(), steps = Scheduler::RunningCount();
  Scheduler::CancelAll(a);
  Scheduler::StopAll(a);
  EXPECT_EQ(Scheduler::PendingCount(), calls - 1);
  EXPECT_EQ(Scheduler::RunningCount(), steps - 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "nothing destroyed since the last sweep" : "after a destruction");
    GameObject* gone = GameObject::Create("Gone");
    Objects::DestroyImmediate(gone);  // its memory stays until the end of the frame
    Scheduler::CancelAll(a);
    if (round == 1) Objects::DestroyImmediate(GameObject::Create("Other"));
    Scheduler::After(1, [] {}, gone);
    Scheduler::Start(Forever(), gone);
    // Start resumes at once, sees its owner gone and finishes: only the call stays behind.
    EXPECT_EQ(Scheduler::PendingCount(), calls);
    Scheduler::CancelAll(a);
    Scheduler::StopAll(a);
    EXPECT_EQ(Scheduler::PendingCount(), calls - 1) << "the gone owner's call is dropped";
    EXPECT_EQ(Scheduler::RunningCount(), steps - 1);
  }
  Objects::DestroyImmediate(keep);
  EXPECT_EQ(Scheduler::PendingCount(), calls - 2);
  EXPECT_EQ(Scheduler::RunningCount(), steps - 2);
}

// Owners destroyed from inside a call that is firing: their other calls due in the same frame,
// their steps and a repeating call never run again, and once everything is gone the pending
// counts are back to nothing (so the next owner's entries are still found and dropped).
TEST_F(StepTest, EntriesOfOwnersDestroyedWhileCallsFireNeverRun) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  std::vector<std::string> ran;
  Scheduler::After(0, [&] {
    ran.push_back("a1");
    Objects::DestroyImmediate(a);
    Objects::DestroyImmediate(b);
  }, a);
  Scheduler::After(0, [&] { ran.push_back("a2"); }, a);
  Scheduler::After(0, [&] { ran.push_back("b"); }, b);
  Scheduler::After(0, [&] { ran.push_back("b-repeat"); }, b, {.name = {}, .repeatEvery = 0.01});
  Scheduler::After(0, [&] { ran.push_back("free"); });
  auto marks = [](std::vector<std::string>* out) -> Routine {
    while (true) {
      co_await NextFrame{};
      out->push_back("b-step");
    }
  };
  Scheduler::Start(marks(&ran), b);
  Step(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "free"}));
  EXPECT_EQ(Scheduler::PendingCount(), 0);
  EXPECT_EQ(Scheduler::RunningCount(), 0);

  GameObject* c = GameObject::Create("C");
  Scheduler::After(0.05, [&] { ran.push_back("c"); }, c);
  Scheduler::Start(marks(&ran), c);
  Objects::DestroyImmediate(c);
  EXPECT_EQ(Scheduler::PendingCount(), 0);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(ran.size(), 2u);
}

// An owner that goes away outside the scene (no one stops its entries) leaves them to owners
// already gone: they are dropped when due, and never run.
TEST_F(StepTest, EntriesOfAnOwnerDeletedOutsideTheSceneNeverRun) {
  struct Loose : Object {
    Loose() : Object("Loose") {}
  };
  int calls = 0, steps = 0;
  auto* loose = new Loose;
  Scheduler::After(0.05, [&] { ++calls; }, loose);
  Scheduler::After(0, [&] { ++calls; }, loose, {.name = {}, .repeatEvery = 0.02});
  auto counting = [](int* n) -> Routine {
    while (true) {
      co_await NextFixedStep{};
      ++*n;
    }
  };
  Scheduler::Start(counting(&steps), loose);
  Step();
  EXPECT_EQ(calls, 1);
  int stepsBefore = steps;
  delete loose;
  EXPECT_EQ(Scheduler::PendingCount(), 2) << "still counted until a sweep or their time";
  StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(steps, stepsBefore);
  EXPECT_EQ(Scheduler::PendingCount(), 0);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

// A phase with no step waiting for it is skipped; steps that move between the phases, or are
// stopped while waiting for one, leave it correctly counted.
TEST_F(StepTest, StepsMovingBetweenPhasesResumeInEach) {
  struct Late : Component {
    std::vector<std::string>* out = nullptr;
    void LateUpdate() override { out->push_back("late"); }
  };
  std::vector<std::string> log;
  host()->gameObject()->AddComponent<Late>()->out = &log;
  auto cycle = [](std::vector<std::string>* out) -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await NextFixedStep{};
      out->push_back("fixed");
      co_await EndOfFrame{};
      out->push_back("eof");
      co_await NextFrame{};
      out->push_back("frame");
    }
  };
  auto waitsFixed = []() -> Routine {
    while (true) co_await NextFixedStep{};
  };
  auto waitsEnd = []() -> Routine {
    while (true) co_await EndOfFrame{};
  };
  Coroutine fixed = host()->StartCoroutine(waitsFixed());
  Coroutine end = host()->StartCoroutine(waitsEnd());
  fixed.Stop();
  end.Stop();
  host()->StartCoroutine(cycle(&log));
  Time::SetFixedDeltaTime(1.f / 60);
  Step(6);
  std::vector<std::string> seen;
  for (const std::string& e : log) {
    if (e != "late") seen.push_back(e);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "eof", "frame", "fixed", "eof", "frame"}));
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

// Every timed wait resumes on its own frame, whether begun before, between or during the frame's
// walk over the steps, and on scaled or unscaled time.
TEST_F(StepTest, TimedWaitsResumeOnTheirFrameWhateverWaitsBeside) {
  int longer = -1, shorter = -1, begunInWalk = -1, real = -1;
  auto chain = [](int* first, int* second) -> Routine {
    co_await WaitForSeconds{0.25};
    *first = Time::frameCount();
    co_await WaitForSeconds{0.25};  // begun while the frame's steps are walked
    *second = Time::frameCount();
  };
  auto realtime = [](int* out) -> Routine {
    co_await WaitForSecondsRealtime{0.25};
    *out = Time::frameCount();
  };
  host()->StartCoroutine(WaitThenMark(1.0, &longer));
  Step(5);
  host()->StartCoroutine(chain(&shorter, &begunInWalk));
  Step(35);
  EXPECT_EQ(shorter, 20);
  EXPECT_EQ(begunInWalk, 35);
  EXPECT_EQ(longer, -1);
  Time::SetTimeScale(0);
  host()->StartCoroutine(realtime(&real));
  Step(15);
  EXPECT_EQ(real, 55);
  Time::SetTimeScale(1);
  Step(20);
  EXPECT_EQ(longer, 75) << "scaled time stood still for 15 frames";
}

Routine WaitOnToken(std::shared_ptr<int> token) {
  WaitUntil until{[token] { return *token > 0; }};  // named: the condition lives in the frame once
  co_await until;
}

// Ended steps and calls are reused for new ones: a new entry carries nothing of an old one (its
// name, owner, wait or function), and what an ended entry captured is let go as before.
TEST_F(StepTest, AnEndedEntryLeavesNothingToTheNextOne) {
  auto token = std::make_shared<int>(0);
  host()->StartCoroutine(WaitOnToken(token), "old");
  host()->Invoke("old", 0.5, [token] {});
  EXPECT_GT(token.use_count(), 2);
  host()->StopCoroutine("old");
  host()->CancelInvoke("old");
  Step();
  EXPECT_EQ(token.use_count(), 1) << "the ended entries let go of their captures";

  int stepped = -1, called = 0;
  host()->StartCoroutine(WaitThenMark(0.1, &stepped));  // unnamed
  Scheduler::After(0.3, [&] { ++called; });             // no owner, no name
  EXPECT_FALSE(host()->IsInvoking("old"));
  host()->StopCoroutine("old");
  host()->CancelInvoke("old");
  StepSeconds(0.2);
  EXPECT_GT(stepped, 0);
  Objects::DestroyImmediate(host()->gameObject());
  StepSeconds(0.2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
  EXPECT_EQ(Scheduler::PendingCount(), 0);
}

Routine WaitsHolding(std::shared_ptr<void> held) {
  WaitUntil until{[held] { return false; }};  // the wait keeps a copy once the frame is gone
  co_await until;
}

// What an ended step or call captured is let go at the end of the frame, and its destructor may
// start, stop or cancel entries: it finds the lists settled, the other entries keep their order,
// and what it starts runs as any other entry.
TEST_F(StepTest, WhatAnEndedEntryLetsGoMayChangeTheLists) {
  auto counts = [](int* n) -> Routine {
    co_await NextFrame{};
    ++*n;
  };
  enum class Ends { ACancelledCall, AStoppedStep };
  for (Ends ends : {Ends::ACancelledCall, Ends::AStoppedStep}) {
    SCOPED_TRACE(static_cast<int>(ends));
    std::vector<int> order;
    int called = 0, stepped = 0;
    for (int i = 0; i < 3; ++i) Scheduler::After(0.5, [&order, i] { order.push_back(i); });
    auto held = std::make_shared<RunsOnExit>([&] {
      for (int i = 0; i < 64; ++i) {
        Scheduler::After(0, [&called] { ++called; });
        Scheduler::Start(counts(&stepped));
      }
    });
    // Only the entry that ends holds it, between entries that stay.
    uint64_t call = 0;
    Coroutine step;
    if (ends == Ends::ACancelledCall) {
      call = Scheduler::After(1, [held] {});
    } else {
      step = Scheduler::Start(WaitsHolding(held));
    }
    for (int i = 3; i < 6; ++i) Scheduler::After(0.5, [&order, i] { order.push_back(i); });
    held.reset();
    if (ends == Ends::ACancelledCall) {
      Scheduler::Cancel(call);
    } else {
      Scheduler::Stop(step);
    }
    Step();
    EXPECT_EQ(stepped, 0) << "started this frame, they wait for the next";
    Step();
    EXPECT_EQ(called, 64);
    EXPECT_EQ(stepped, 64);
    StepSeconds(0.5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Scheduler::RunningCount(), 0);
    EXPECT_EQ(Scheduler::PendingCount(), 0);
  }
}

// Dropping everything while a dropped call's or wait's capture, as it is destroyed, schedules
// more: what it schedules is dropped too, and the owner's counts stay right.
TEST_F(StepTest, ResetDropsWhatDroppedCapturesSchedule) {
  GameObject* owner = GameObject::Create("Owner");
  int called = 0;
  auto schedules = [&] {
    return std::make_shared<RunsOnExit>([&] {
      for (int i = 0; i < 64; ++i) {
        Scheduler::After(0, [&called] { ++called; }, owner);
        Scheduler::Start(Forever(), owner);
      }
    });
  };
  Scheduler::After(1, [held = schedules()] {});
  Scheduler::Start(WaitsHolding(schedules()));
  Scheduler::Reset();
  EXPECT_EQ(Scheduler::RunningCount(), 0);
  EXPECT_EQ(Scheduler::PendingCount(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(called, 0);
  Scheduler::After(1, [] {}, owner);
  Scheduler::Start(Forever(), owner);
  Scheduler::CancelAll(owner);
  Scheduler::StopAll(owner);
  EXPECT_EQ(Scheduler::PendingCount(), 0);
  EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(StepTest, CallsScheduledWhileFiringWaitForTheNextFrame) {
  std::vector<int> frames;
  Scheduler::After(0, [&] {
    frames.push_back(Time::frameCount());
    Scheduler::After(0, [&] { frames.push_back(Time::frameCount()); });
  });
  Step(3);
  EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

// Calls due in one frame fire in order of due time, and those due at the same time in the order
// they were made, however many there are.
TEST_F(StepTest, CallsDueTogetherFireByDueTimeThenInTheOrderTheyWereMade) {
  std::vector<int> fired, expected;
  constexpr int kCalls = 60, kTimes = 4;
  for (int i = 0; i < kCalls; ++i) {
    int slot = (i * 7) % kTimes;  // due times interleaved
    Scheduler::After(0.001 * slot, [&fired, i] { fired.push_back(i); });
  }
  for (int slot = 0; slot < kTimes; ++slot) {
    for (int i = 0; i < kCalls; ++i) {
      if ((i * 7) % kTimes == slot) expected.push_back(i);
    }
  }
  Step();
  EXPECT_EQ(fired, expected);
}

TEST_F(StepTest, EndOfFrameResumesAfterLateUpdate) {
  struct Late : Component {
    std::vector<std::string>* out = nullptr;
    void LateUpdate() override { out->push_back("late"); }
  };
  std::vector<std::string> log;
  auto* late = host()->gameObject()->AddComponent<Late>();
  late->out = &log;
  auto body = [](std::vector<std::string>* out) -> Routine {
    co_await EndOfFrame{};
    out->push_back("eof");
  };
  host()->StartCoroutine(body(&log));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"late", "eof"}));
}

}  // namespace

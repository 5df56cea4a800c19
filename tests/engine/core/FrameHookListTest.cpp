#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FrameHookListTest : public EngineTest {};

// A run calls the hooks that were there when it began: one added meanwhile waits for the next
// frame, one removed meanwhile is still called this time and never again.
TEST_F(FrameHookListTest, HooksAddedOrRemovedDuringARunTakeEffectFromTheNextOne) {
  std::vector<std::string> log;
  int late = 0, removed = 0;
  bool changed = false;
  FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] {
    log.push_back("first");
    if (!std::exchange(changed, true)) {
      FrameHooks::Remove(removed);
      late = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] { log.push_back("added"); });
    }
  });
  removed = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] { log.push_back("removed"); });
  FrameHooks::Add(FrameHooks::Phase::Render, [&] { log.push_back("render"); });
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "removed", "render"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added", "render"}));
  FrameHooks::Remove(late);
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "render"}));
}

// A phase without hooks is passed over, and runs again as soon as it has one: also one added
// during an earlier phase of the same frame.
TEST_F(FrameHookListTest, APhaseRunsAgainOnceItHasAHook) {
  std::vector<std::string> log;
  bool addRender = true;
  int render = 0;
  auto renderHook = [&] { log.push_back("render"); };
  FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] {
    log.push_back("update");
    if (std::exchange(addRender, false)) render = FrameHooks::Add(FrameHooks::Phase::Render, renderHook);
  });
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "render"}));
  FrameHooks::Remove(render);
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update"}));
  addRender = true;
  log.clear();
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "render", "update", "render"}));
  FrameHooks::Reset();
  log.clear();
  Step();
  EXPECT_TRUE(log.empty());
  FrameHooks::Add(FrameHooks::Phase::Render, renderHook);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"render"}));
}

// What a hook keeps lives as long as the hook, also when the hooks are dropped during a run.
TEST_F(FrameHookListTest, WhatAHookKeepsGoesWithIt) {
  auto kept = std::make_shared<int>(0);
  std::weak_ptr<int> watch = kept;
  int calls = 0;
  FrameHooks::Add(FrameHooks::Phase::AfterUpdate, {}, std::move(kept));  // keeps only
  FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] {
    ++calls;
    FrameHooks::Reset();
    EXPECT_FALSE(watch.expired()) << "dropped only when the run is over";
  });
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(watch.expired());
  Step();
  EXPECT_EQ(calls, 1);
}

// What a hook keeps may itself add or remove hooks when it goes: the lists are settled first,
// whether the hook goes at the end of a run, on a removal between runs or on a reset.
TEST_F(FrameHookListTest, WhatAHookKeepsMayChangeTheHooksWhenItGoes) {
  struct ChangesHooksOnExit {
    int removes = 0;
    int* added = nullptr;
    ~ChangesHooksOnExit() {
      FrameHooks::Remove(removes);
      *added = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [] {});
    }
  };
  enum class Goes { AtTheEndOfARun, OnARemoval, OnAReset };
  for (Goes goes : {Goes::AtTheEndOfARun, Goes::OnARemoval, Goes::OnAReset}) {
    SCOPED_TRACE(static_cast<int>(goes));
    int otherCalls = 0, added = 0;
    std::vector<int> fillers;
    for (int i = 0; i < 8; ++i) fillers.push_back(FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [] {}));
    int other = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] { ++otherCalls; });
    auto guard = std::make_shared<ChangesHooksOnExit>(ChangesHooksOnExit{other, &added});
    int self = 0;
    self = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&self, goes, g = std::move(guard)] {
      if (goes == Goes::AtTheEndOfARun) FrameHooks::Remove(self);
    });
    for (int i = 0; i < 8; ++i) fillers.push_back(FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [] {}));
    Step();
    if (goes == Goes::OnARemoval) FrameHooks::Remove(self);
    if (goes == Goes::OnAReset) FrameHooks::Reset();
    EXPECT_NE(added, 0) << "the kept object is gone";
    int callsBefore = otherCalls;
    Step(2);
    EXPECT_EQ(otherCalls, callsBefore) << "the hook its destructor removed is out";
    FrameHooks::Reset();
  }
}

}  // namespace

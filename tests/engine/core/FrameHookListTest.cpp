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

}  // namespace

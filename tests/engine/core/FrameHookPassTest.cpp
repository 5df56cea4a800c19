/*
 * Checks what a pass over one phase's hooks does when a hook adds, removes or resets hooks
 * meanwhile. The tests call FrameHooks::Run for a single phase and Step for a whole frame, and
 * compare what the hooks recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "support/EngineTest.h"

using engine::FrameHooks;

namespace {

class FrameHookPassTest : public EngineTest {};

TEST_F(FrameHookPassTest, APassRunsTheHooksThereWereWhenItBegan) {
  std::vector<std::string> calls;
  int second = 0;
  int added = 0;
  FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] {
    calls.push_back("first");
    // True only in the first pass, so the swap happens once.
    if (second != 0) {
      FrameHooks::Remove(second);  // already in this pass
      second = 0;
      added = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] { calls.push_back("added"); });
    }
  });
  second = FrameHooks::Add(FrameHooks::Phase::AfterUpdate, [&] { calls.push_back("second"); });
  FrameHooks::Add(FrameHooks::Phase::Render, [&] { calls.push_back("render"); });
  FrameHooks::Run(FrameHooks::Phase::AfterUpdate);
  // No "render" here: Run goes through the given phase alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "removed during the pass, added during it";
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "render"}));
  FrameHooks::Remove(added);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "render"}));
}

TEST_F(FrameHookPassTest, AHookRemovedOrResetDuringAPassLivesUntilThePassEnds) {
  auto token = std::make_shared<int>(7);
  std::weak_ptr<int> watch = token;
  int runs = 0;
  bool aliveAfterReset = false;
  FrameHooks::Add(FrameHooks::Phase::Render, [&] {
    FrameHooks::Reset();
    aliveAfterReset = !watch.expired();
  });
  // The hook copies the pointer; once the local one is reset, the hook's copy alone keeps the
  // value alive, so watch tells when the hook is freed.
  FrameHooks::Add(FrameHooks::Phase::Render, [&, token] { runs += *token; });
  token.reset();
  FrameHooks::Run(FrameHooks::Phase::Render);
  EXPECT_TRUE(aliveAfterReset);
  EXPECT_EQ(runs, 7) << "the second hook still ran, with what it holds";
  EXPECT_TRUE(watch.expired()) << "freed once the pass ended";
  // Reset has emptied the phase, so the sum stays 7.
  FrameHooks::Run(FrameHooks::Phase::Render);
  EXPECT_EQ(runs, 7);
}

}  // namespace

/*
 * Covers four behaviours: startup hooks running once per app start on an empty world, log entries
 * holding their level and context object, clones keeping names, and event listeners changing or
 * throwing during a run. The hook is registered during static initialization and reports through
 * two globals, which the first test reads around a Restart.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/StartupHooks.h"
#include "engine/present/Event.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

int g_hookRuns = 0;
int g_objectsSeenByHook = -1;
const int kHook = StartupHooks::Add([] {
  ++g_hookRuns;
  g_objectsSeenByHook = static_cast<int>(Objects::Count());
});

class StartupHooksTest : public EngineTest {};

TEST_F(StartupHooksTest, RunOncePerAppBeforeAnyObjectExists) {
  ASSERT_GT(kHook, 0);
  // Counted from here, since app starts of earlier tests in the same process may already have run
  // the hook.
  int before = g_hookRuns;
  // Gives the restart something to clear; without it, a count of 0 would not show that the world
  // was emptied first.
  GameObject::Create("Leftover");
  Restart();
  EXPECT_EQ(g_hookRuns, before + 1);
  EXPECT_EQ(g_objectsSeenByHook, 0) << "the hook runs on the emptied world, before a scene";
  Step(10);
  EXPECT_EQ(g_hookRuns, before + 1) << "frames do not run it again";
}

TEST_F(StartupHooksTest, LogEntriesKeepTheirKindAndContext) {
  GameObject* go = GameObject::Create("Panel");
  Log::Write(LogLevel::Warning, "warned", go);
  Log::Exception("thrown", go);
  Log::Error("plain");
  const auto& entries = Log::Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, LogLevel::Warning);
  EXPECT_EQ(entries[0].context.Get(), go);
  EXPECT_EQ(entries[1].level, LogLevel::Exception);
  EXPECT_EQ(entries[1].context.Get(), go);
  EXPECT_EQ(entries[2].context.Get(), nullptr);
  Objects::DestroyImmediate(go);
  EXPECT_EQ(Log::Entries()[0].context.Get(), nullptr) << "a context that is gone reads null";
}

TEST_F(StartupHooksTest, ACloneKeepsTheTemplatesExactName) {
  GameObject* ball = GameObject::Create("Ball");
  GameObject::Create("Child", ball);
  GameObject* copy = Objects::Clone(ball);
  EXPECT_EQ(copy->name(), "Ball");
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject()->name(), "Child");
}

TEST(EventTest, ARunUsesTheListAsItStoodAndAThrowEndsIt) {
  Event<int> event;
  std::vector<int> calls;
  int second = 0;
  event.AddListener([&](int v) {
    calls.push_back(v);
    // Reads second only when invoked, after the assignment below has filled it in.
    event.RemoveListener(second);  // removed during the run: still called this time
    event.AddListener([&](int w) { calls.push_back(100 + w); });
  });
  second = event.AddListener([&](int v) { calls.push_back(10 + v); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 11}));
  calls.clear();
  event.Invoke(2);
  // Listener 11 is gone and the one added during the first run now gives 102; the one added during
  // this run waits for the next.
  EXPECT_EQ(calls, (std::vector<int>{2, 102}));

  Event<> throwing;
  int after = 0;
  throwing.AddListener([] { throw std::runtime_error("boom"); });
  throwing.AddListener([&] { ++after; });
  EXPECT_THROW(throwing.Invoke(), std::runtime_error);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(throwing.listenerCount(), 2) << "the list survives the throw";
}

}  // namespace

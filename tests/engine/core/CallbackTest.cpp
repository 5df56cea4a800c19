/*
 * Checks the identity and lifetime of Callback, which wraps either a method bound to an object or
 * a closure with an optional owner. Equality tells whether two callbacks are the same
 * registration, and Invoke reports whether the call was made. Destroying the owner turns a
 * callback dead instead of leaving it to call into a removed object.
 */
#include <gtest/gtest.h>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Panel : Component {
  int shown = 0;
  int hidden = 0;
  void Show() { ++shown; }
  void Hide() { ++hidden; }
};

class CallbackTest : public EngineTest {
 protected:
  Panel* MakePanel(const char* name = "Panel") { return GameObject::Create(name)->AddComponent<Panel>(); }
};

TEST_F(CallbackTest, TheSameMethodOnTheSameObjectIsOneCallback) {
  Panel* a = MakePanel("A");
  Panel* b = MakePanel("B");
  auto show = Callback<>::Method(a, &Panel::Show);
  EXPECT_EQ(show, Callback<>::Method(a, &Panel::Show));
  EXPECT_NE(show, Callback<>::Method(a, &Panel::Hide));
  EXPECT_NE(show, Callback<>::Method(b, &Panel::Show));
  ASSERT_TRUE(show.Invoke());
  EXPECT_EQ(a->shown, 1);
}

// Identity comes from the call to Closure, not from the function passed in: first and second wrap
// the same fn yet differ, while a copy keeps the identity of its source.
TEST_F(CallbackTest, EveryClosureIsNewAndEqualOnlyToItsCopies) {
  int runs = 0;
  auto fn = [&runs] { ++runs; };
  auto first = Callback<>::Closure(fn);
  auto second = Callback<>::Closure(fn);
  auto copy = first;
  EXPECT_NE(first, second);
  EXPECT_EQ(first, copy);
  EXPECT_NE(first, Callback<>());
  EXPECT_FALSE(Callback<>().IsAlive());
  copy();
  EXPECT_EQ(runs, 1);
}

TEST_F(CallbackTest, ACallbackDiesWithItsOwner) {
  Panel* panel = MakePanel();
  int closureRuns = 0;
  auto method = Callback<>::Method(panel, &Panel::Show);
  // The second argument ties the closure to the panel. The lambda itself never touches the panel,
  // so only this owner can make it die.
  auto closure = Callback<>::Closure([&closureRuns] { ++closureRuns; }, panel);
  Objects::DestroyImmediate(panel->gameObject());
  EXPECT_FALSE(method.IsAlive());
  EXPECT_FALSE(closure.IsAlive());
  EXPECT_FALSE(method.Invoke());
  EXPECT_FALSE(closure.Invoke());
  EXPECT_EQ(closureRuns, 0);
}

// Equality must tell apart two objects that follow each other in the same storage, or a stale
// callback would match one made for the new panel.
TEST_F(CallbackTest, ANewObjectInTheOldSlotIsNotTheOldCallback) {
  Panel* old = MakePanel();
  auto oldShow = Callback<>::Method(old, &Panel::Show);
  Objects::DestroyImmediate(old->gameObject());
  Panel* fresh = MakePanel();
  EXPECT_NE(oldShow, Callback<>::Method(fresh, &Panel::Show));
}

TEST_F(CallbackTest, ArgumentsReachTheCall) {
  int got = 0;
  auto take = Callback<int>::Closure([&got](int v) { got = v; });
  take(7);
  EXPECT_EQ(got, 7);
}

}  // namespace

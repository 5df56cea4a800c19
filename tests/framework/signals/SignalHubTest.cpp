/*
 * Exercises a hub that hands out one signal per type, and the signals' subscribe, dispatch and
 * remove calls. Handlers run in subscription order, and the owner passed to AddListener is
 * recorded so that RemoveAllListeners can later empty the signals it touched. A test takes a
 * signal from the fixture's hub, subscribes, dispatches and compares what the handlers wrote. The
 * owner records are reached through static functions, so they are not tied to one hub.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/signals/ASignal.h"
#include "framework/signals/SignalHub.h"

namespace {

struct Opened : ASignal<> {};
struct Scored : ASignal<int> {};
struct Moved : ASignal<int, float> {};
struct Named : ASignal<int, float, std::string> {};

// A listener with methods, so handlers have a target and a function.
struct Listener {
  // Not owned: a and b point at the same vector of the fixture, so its order shows how their calls
  // interleave.
  std::vector<std::string>* calls;
  std::string name;
  void OnScored(int v) { calls->push_back(name + ":" + std::to_string(v)); }
  void OnOpened() { calls->push_back(name + ":opened"); }
};

class SignalHubTest : public ::testing::Test {
 protected:
  SignalHub hub;
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Listener b{&calls, "b"};
};

TEST_F(SignalHubTest, OneInstancePerTypePerHub) {
  EXPECT_EQ(&hub.Get<Scored>(), &hub.Get<Scored>());
  SignalHub other;
  EXPECT_NE(&hub.Get<Scored>(), &other.Get<Scored>());
}

// Named's float is left out of the text, and std::to_string prints 0.5f with six decimals, hence
// 1,0.500000 in the expected string.
TEST_F(SignalHubTest, ArgumentsArriveInOrderForEveryArity) {
  std::string seen;
  hub.Get<Opened>().AddListener(&a, [&] { seen += "opened;"; });
  hub.Get<Scored>().AddListener(&a, [&](int v) { seen += std::to_string(v) + ";"; });
  hub.Get<Moved>().AddListener(&a, [&](int x, float y) { seen += std::to_string(x) + "," + std::to_string(y) + ";"; });
  hub.Get<Named>().AddListener(&a, [&](int x, float, std::string s) { seen += std::to_string(x) + s + ";"; });
  hub.Get<Opened>().Dispatch();
  hub.Get<Scored>().Dispatch(3);
  hub.Get<Moved>().Dispatch(1, 0.5f);
  hub.Get<Named>().Dispatch(2, 0, "x");
  EXPECT_EQ(seen, "opened;3;1,0.500000;2x;");
}

// Handlers built from the same target and function compare equal, so a temporary is enough to
// remove a subscription. From a, b, a the removal takes the last a and leaves a, b; taking the
// first would have given b:2 before a:2.
TEST_F(SignalHubTest, ADoubleSubscriptionRunsTwiceAndOneRemovalLeavesOne) {
  Scored& s = hub.Get<Scored>();
  s.AddListener(&a, {&a, &Listener::OnScored});
  s.AddListener(&a, {&b, &Listener::OnScored});
  s.AddListener(&a, {&a, &Listener::OnScored});
  s.Dispatch(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
  calls.clear();
  s.RemoveListener({&a, &Listener::OnScored});  // the most recent one
  s.Dispatch(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
  calls.clear();
  s.RemoveListener({&b, &Listener::OnScored});
  s.RemoveListener([](int) {});  // a handler never subscribed changes nothing
  s.Dispatch(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:3"}));
}

TEST_F(SignalHubTest, ClearingAnOwnerEmptiesEverySignalItTouched) {
  Scored& s = hub.Get<Scored>();
  Opened& o = hub.Get<Opened>();
  s.AddListener(&a, {&a, &Listener::OnScored});
  s.AddListener(&b, {&b, &Listener::OnScored});
  o.AddListener(&b, {&b, &Listener::OnOpened});
  // a touched S alone, so S loses both handlers, while O, which a never joined, still reaches b.
  SignalHub::RemoveAllListeners(&a);
  s.Dispatch(1);
  o.Dispatch();
  EXPECT_EQ(calls, (std::vector<std::string>{"b:opened"})) << "b's handler on S went too";
  EXPECT_EQ(SignalHub::RecordCount(&a), 0);

  // Removing the handler by hand keeps the owner's record, so the clear still reaches S.
  calls.clear();
  s.AddListener(&a, {&a, &Listener::OnScored});
  s.AddListener(&b, {&b, &Listener::OnScored});
  s.RemoveListener({&a, &Listener::OnScored});
  SignalHub::RemoveAllListeners(&a);
  s.Dispatch(2);
  EXPECT_TRUE(calls.empty());
  SignalHub::RemoveAllListeners(&calls);  // no record: ignored
}

// The clear for b reaches O alone and the clear for nullptr finds nothing, so S still answers with
// a:1 until its handler is removed by hand.
TEST_F(SignalHubTest, ANullOwnerIsNeverCleared) {
  Scored& s = hub.Get<Scored>();
  Opened& o = hub.Get<Opened>();
  s.AddListener(nullptr, {&a, &Listener::OnScored});
  o.AddListener(&b, {&b, &Listener::OnOpened});
  SignalHub::RemoveAllListeners(&b);
  SignalHub::RemoveAllListeners(nullptr);
  s.Dispatch(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
  s.RemoveListener({&a, &Listener::OnScored});
  s.Dispatch(2);
  EXPECT_EQ(calls.size(), 1u);
}

// The null handler does not join the list, so the count stays at 1, yet a now has a record of S.
// Clearing a therefore drops b's handler too.
TEST_F(SignalHubTest, ANullHandlerStillRecordsItsOwner) {
  Scored& s = hub.Get<Scored>();
  s.AddListener(&b, {&b, &Listener::OnScored});
  s.AddListener(&a, nullptr);
  EXPECT_EQ(s.listenerCount(), 1);
  EXPECT_EQ(SignalHub::RecordCount(&a), 1);
  SignalHub::RemoveAllListeners(&a);
  EXPECT_EQ(s.listenerCount(), 0);
}

TEST_F(SignalHubTest, ANewHubForgetsEveryOwnerButNotTheOldSignalsHandlers) {
  Scored& s = hub.Get<Scored>();
  s.AddListener(&a, {&a, &Listener::OnScored});
  // Constructing a hub wipes the owner records but leaves the first hub's handler lists alone, so
  // the clear for a finds no signal to empty.
  SignalHub second;
  SignalHub::RemoveAllListeners(&a);
  s.Dispatch(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:5"}));
}

TEST_F(SignalHubTest, AHandlerRemovingItselfLetsTheDispatchRunToItsEnd) {
  Scored& s = hub.Get<Scored>();
  // Declared before it is assigned because the lambda captures it by reference and needs the
  // finished handler at dispatch time. The stored copy compares equal to it, so the removal inside
  // the call finds its entry.
  SignalHandler<int> self;
  self = SignalHandler<int>([&](int v) {
    calls.push_back("self:" + std::to_string(v));
    s.RemoveListener(self);
  });
  s.AddListener(&a, self);
  s.AddListener(&a, {&b, &Listener::OnScored});
  s.Dispatch(1);
  s.Dispatch(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "b:1", "b:2"}));
}

TEST_F(SignalHubTest, AThrowingHandlerEndsTheDispatchAtTheCaller) {
  Scored& s = hub.Get<Scored>();
  s.AddListener(&a, [](int) { throw std::runtime_error("handler failed"); });
  s.AddListener(&a, {&b, &Listener::OnScored});
  EXPECT_THROW(s.Dispatch(1), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SignalHubTest, ASignalThatGoesAwayLeavesNoRecord) {
  {
    SignalHub shortLived;
    shortLived.Get<Scored>().AddListener(&a, {&a, &Listener::OnScored});
    EXPECT_EQ(SignalHub::RecordCount(&a), 1);
  }
  EXPECT_EQ(SignalHub::RecordCount(&a), 0);
  SignalHub::RemoveAllListeners(&a);  // nothing dangling to clear
}

TEST_F(SignalHubTest, ConcurrentSubscriptionsAndRemovalsKeepOneAnother) {
  Scored& s = hub.Get<Scored>();
  constexpr int kThreads = 8, kEach = 500;
  // Atomic because several threads may run the handlers at once. Their dispatches pass 0 and add
  // nothing, so the total of 8 * 500 = 4000 comes from the single Dispatch(1) after the joins.
  std::atomic<int> total{0};
  SignalHandler<int> removed([](int) {});
  s.AddListener(nullptr, removed);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&s, &total, &removed, t] {
      for (int i = 0; i < kEach; ++i) s.AddListener(nullptr, [&total](int v) { total += v; });
      if (t == 0) s.RemoveListener(removed);
      s.Dispatch(0);  // a dispatch meanwhile runs over a whole list
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(s.listenerCount(), kThreads * kEach) << "no subscription lost, the removal kept";
  s.Dispatch(1);
  EXPECT_EQ(total.load(), kThreads * kEach);
}

}  // namespace

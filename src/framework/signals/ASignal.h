#pragma once

#include <vector>

#include "engine/present/Event.h"
#include "framework/signals/ABaseSignal.h"
#include "framework/signals/SignalHandler.h"
#include "framework/signals/SignalHub.h"

// Base of a concrete signal carrying zero to three arguments: derive a class of your own with
// a public argument-less constructor, e.g. `struct ScoreChanged : ASignal<int> {};`, and get
// the hub's one instance with SignalHub::Get<ScoreChanged>().
//
// Dispatch calls the handlers in order of subscription over the list as it stood when it
// began; a handler that throws ends the dispatch and the error reaches the caller.
template <class... Args>
class ASignal : public ABaseSignal {
  static_assert(sizeof...(Args) <= 3, "a signal carries at most three arguments");

 public:
  using Handler = SignalHandler<Args...>;

  // A null handler changes no list but still records the owner. The owner is only a key.
  void AddListener(const void* attachedObject, Handler handler) {
    if (handler) subscriptions_.push_back({handler, Callback.AddListener(handler.function())});
    SignalHub::Attach(attachedObject, this);
  }
  // Drops the most recent subscription of the handler; the owner's record stays.
  void RemoveListener(const Handler& handler) {
    for (auto it = subscriptions_.rbegin(); it != subscriptions_.rend(); ++it) {
      if (it->handler == handler) {
        Callback.RemoveListener(it->listenerId);
        subscriptions_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Dispatch(Args... args) const { Callback.Invoke(args...); }
  int listenerCount() const { return Callback.listenerCount(); }

 protected:
  void RemoveAllListeners() override {
    Callback.RemoveAllListeners();
    subscriptions_.clear();
  }

 private:
  struct Subscription {
    Handler handler;
    int listenerId;
  };
  // The subscribed handlers, in order of subscription.
  engine::Event<Args...> Callback;
  std::vector<Subscription> subscriptions_;
};

#pragma once

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <vector>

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
    if (handler) Replace([&handler](List& list) {
      list.push_back(handler);
      return true;
    });
    SignalHub::Attach(attachedObject, this);
  }
  // Drops the most recent subscription of the handler; the owner's record stays.
  void RemoveListener(const Handler& handler) {
    Replace([&handler](List& list) {
      auto it = std::find(list.rbegin(), list.rend(), handler);
      if (it == list.rend()) return false;
      list.erase(std::next(it).base());
      return true;
    });
  }
  void Dispatch(Args... args) const {
    std::shared_ptr<const List> list = Callback.load();
    if (!list) return;
    for (const Handler& handler : *list) handler(args...);
  }
  int listenerCount() const {
    std::shared_ptr<const List> list = Callback.load();
    return list ? static_cast<int>(list->size()) : 0;
  }

 protected:
  void RemoveAllListeners() override { Callback.store(nullptr); }

 private:
  using List = std::vector<Handler>;
  // A new list replaces the old one only if no other thread replaced it meanwhile; otherwise
  // the change is made again on the newer list, so concurrent subscriptions keep each other.
  template <class Change>
  void Replace(Change change) {
    std::shared_ptr<const List> old = Callback.load();
    while (true) {
      auto next = old ? std::make_shared<List>(*old) : std::make_shared<List>();
      if (!change(*next)) return;
      if (Callback.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }
  // The subscribed handlers, in order of subscription; a dispatch runs over the list as it
  // stood when it began.
  std::atomic<std::shared_ptr<const List>> Callback;
};

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners invoked together (a widget's onClick, a slider's onValueChanged, ...).
// A listener may add or remove listeners while the event runs; changes apply to the next run.
// Listeners belong to the object they were added on: they often hold pointers into it, so a
// copy (a cloned widget) starts without any.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) {
    listeners_.clear();
    return *this;
  }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    std::vector<Entry> copy = listeners_;
    for (const Entry& e : copy) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine

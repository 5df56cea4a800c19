#pragma once

#include <functional>
#include <memory>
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
    listeners_.reset();
    return *this;
  }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    Mutable().push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    if (!listeners_) return;
    std::erase_if(Mutable(), [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.reset(); }
  int listenerCount() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }

  // Runs over the list as it stood when the run began: the run holds that list, and a change
  // made meanwhile copies it first (so a run costs no copy unless someone changes the list).
  void Invoke(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> running = listeners_;
    if (!running) return;
    for (const Entry& e : *running) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry>& Mutable() {
    if (!listeners_) {
      listeners_ = std::make_shared<std::vector<Entry>>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<std::vector<Entry>>(*listeners_);
    }
    return *listeners_;
  }

  std::shared_ptr<std::vector<Entry>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine

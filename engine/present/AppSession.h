#pragma once

#include <functional>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/FrameHooks.h"

namespace engine {

// Ties a static service to the running App. Frame hooks are dropped when an App starts or ends;
// the token captured by our hook goes with them, which is how a service learns that a new run
// began and that its state from the previous one must be forgotten.
class AppSession {
 public:
  // True when a new run began since the last call: the hook was (re)registered and the caller
  // should reset its state. tick may be empty for services that only need the reset.
  // Called on every use of a service: the tick (any callable) becomes a std::function only when
  // a run begins, so the usual call costs one check.
  template <class Tick = std::nullptr_t>
  bool Begin(Tick&& tick = nullptr, FrameHooks::Phase phase = FrameHooks::Phase::AfterUpdate) {
    if (!alive_.expired()) return false;
    auto token = std::make_shared<char>(0);
    alive_ = token;
    FrameHooks::Add(phase, std::function<void()>(std::forward<Tick>(tick)), std::move(token));
    return true;
  }

 private:
  std::weak_ptr<char> alive_;
};

}  // namespace engine

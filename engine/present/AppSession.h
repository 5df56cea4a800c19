#pragma once

#include <functional>
#include <memory>

#include "engine/core/FrameHooks.h"

namespace engine {

// Ties a static service to the running App. Frame hooks are dropped when an App starts or ends;
// the token captured by our hook goes with them, which is how a service learns that a new run
// began and that its state from the previous one must be forgotten.
class AppSession {
 public:
  // True when a new run began since the last call: the hook was (re)registered and the caller
  // should reset its state. tick may be empty for services that only need the reset.
  bool Begin(std::function<void()> tick = {}, FrameHooks::Phase phase = FrameHooks::Phase::AfterUpdate) {
    if (!alive_.expired()) return false;
    auto token = std::make_shared<char>(0);
    alive_ = token;
    FrameHooks::Add(phase, std::move(tick), std::move(token));
    return true;
  }

 private:
  std::weak_ptr<char> alive_;
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Tessarine::UIFramework {

// Animates a screen object in or out and calls the callback once when done.
class UITransition : public engine::Component {
 public:
  virtual void Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) = 0;

 protected:
  UITransition() = default;
  UITransition(const UITransition&) = default;
};

}  // namespace Tessarine::UIFramework

#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A container that items fly into: the item moves onto it with an in-back easing over 0.5 to
// 0.6 s and then becomes its child.
class AddChild : public engine::Component {
 public:
  static constexpr float kMinDuration = 0.5f;
  static constexpr float kMaxDuration = 0.6f;

  void AddChildToMe(engine::GameObject* child);
};

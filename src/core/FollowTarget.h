#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Stays on the target's world position, frame by frame, while the target exists.
class FollowTarget : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;

 protected:
  void Update() override;
};

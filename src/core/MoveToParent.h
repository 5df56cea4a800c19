#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Moves its object under `target` when it starts, keeping its place in the world.
class MoveToParent : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;

 protected:
  void Start() override;
};

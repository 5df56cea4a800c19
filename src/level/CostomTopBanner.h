#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The level's top banner takes its hard or super-hard look when the level being played is one.
class CostomTopBanner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hard, sHard;
  bool isHard = false, isSupperHard = false;

 protected:
  void Start() override;
};

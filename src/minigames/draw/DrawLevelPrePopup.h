#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The drawing game's first-time tutorial: shown until a drawing level has been won.
class DrawLevelPrePopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> popup;

  void DestryGO();

 protected:
  void Start() override;
};

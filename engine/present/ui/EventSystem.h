#pragma once

#include "engine/core/Component.h"

namespace engine {

// Put one in a scene to have touches reach the UI: every frame it hands Input's first touch
// (or the mouse) to UIEvents.
class EventSystem : public Component {
 protected:
  void Update() override;
};

}  // namespace engine

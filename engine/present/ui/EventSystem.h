#pragma once

#include "engine/core/Component.h"

namespace engine {

// The scene's input module. The App already hands Input's first touch (or the mouse) to UIEvents
// every frame; the component stays for scenes that name it and for what builds on it.
class EventSystem : public Component {
 protected:
  void Update() override;
};

}  // namespace engine

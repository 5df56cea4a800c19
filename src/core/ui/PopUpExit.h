#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Closes a panel from its close button.
class PopUpExit : public engine::Component {
 public:
  engine::Ref<engine::GameObject> popup;

  void ExitPopUp();
};

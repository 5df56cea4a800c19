#pragma once

#include "engine/core/Component.h"

namespace engine {

// Lets pointer input reach the widgets of the root canvas on the same object. Switched off, the
// whole canvas ignores the pointer and what lies under it is hit instead. A canvas without one
// takes input as before.
class GraphicRaycaster : public Component {
 public:
  // Whether the pointer reaches the canvas on object (its raycaster, if any, is enabled).
  static bool TakesInput(const GameObject* canvasObject);
};

}  // namespace engine

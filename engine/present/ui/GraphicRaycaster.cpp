/*
 * A canvas object with no raycaster counts as taking input; only a disabled one turns it away.
 */
#include "engine/present/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"

namespace engine {

bool GraphicRaycaster::TakesInput(const GameObject* canvasObject) {
  auto* raycaster = canvasObject->GetComponent<GraphicRaycaster>();
  return !raycaster || raycaster->enabled();
}

}  // namespace engine

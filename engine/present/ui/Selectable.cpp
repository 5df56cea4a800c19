/*
 * Works out on each query whether the widget can be operated, so a change to its flag, active
 * state or canvas groups needs no notification here.
 */
#include "engine/present/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() { RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

}  // namespace engine

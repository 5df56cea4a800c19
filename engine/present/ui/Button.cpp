/*
 * Pointer clicks and calls from code share Click, so both pass the same IsInteractable check
 * before the listeners run.
 */
#include "engine/present/ui/Button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine

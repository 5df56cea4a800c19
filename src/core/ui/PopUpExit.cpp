/*
 * Hides the linked panel without destroying it; nothing happens when no panel is set.
 */
#include "core/ui/PopUpExit.h"

#include "engine/core/GameObject.h"

void PopUpExit::ExitPopUp() {
  if (popup) popup->SetActive(false);
}

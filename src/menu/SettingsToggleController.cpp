/*
 * Stores no preference: the caller passes the state in, and the knob moves sideways while keeping
 * its height.
 */
#include "menu/SettingsToggleController.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"

void SettingsToggleController::UpdateToggle(bool IsActive) {
  on_ = IsActive;
  if (ToggleFill) ToggleFill->SetActive(IsActive);
  if (ToggleGrab) {
    engine::Vector2 at = ToggleGrab->anchoredPosition();
    ToggleGrab->SetAnchoredPosition({IsActive ? kKnobOffset : -kKnobOffset, at.y});
  }
}

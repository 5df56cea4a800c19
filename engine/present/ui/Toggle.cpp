/*
 * Holds an on/off value and keeps its group informed: clicks and setters meet in Set, and joining
 * a group while on also switches the others off.
 */
#include "engine/present/ui/Toggle.h"

#include "engine/present/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  // The group goes first, so the others are already off when this toggle's listeners run.
  if (on && group_) group_->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (!group) return;
  group->Register(this);
  if (isOn_) group->NotifyToggleOn(this);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  // Reports the click as handled although the value stays.
  if (isOn_ && group_ && !group_->allowSwitchOff()) return true;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::OnDestroy() {
  if (group_) group_->Unregister(this);
}

}  // namespace engine

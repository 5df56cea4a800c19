/*
 * Enforces a single active toggle by switching the others off when a member reports that it went
 * on.
 */
#include "engine/present/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/present/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) return t.Get();
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  // Iterates over a copy, since listeners called by SetIsOn may make toggles join or leave the
  // list.
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
    if (t) t->SetIsOn(false);
  }
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also drops handles whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
    if (t && t.Get() != toggle) t->SetIsOn(false);
  }
}

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/present/Event.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/Selectable.h"
#include "engine/present/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Notifies onValueChanged when the value changes; in a group, switching on switches the others off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  // Flips the value when operable (a toggle that is on in a group without switch-off stays on).
  bool Click();
  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);

  Ref<ToggleGroup> group_;
  bool isOn_ = false;
};

}  // namespace engine

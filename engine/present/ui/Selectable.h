#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// A widget the player can operate (button, toggle, slider). It is operable when its own flag
// is on, it is active and enabled, and no canvas group above switches interaction off.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;
  RectTransform* rectTransform() const;

 protected:
  void Awake() override;

 private:
  bool interactable_ = true;
};

}  // namespace engine

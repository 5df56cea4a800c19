#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// An on/off switch of the settings: the fill shows while on, the knob sits right when on and
// left when off.
class SettingsToggleController : public engine::Component {
 public:
  static constexpr float kKnobOffset = 32;

  engine::Ref<engine::GameObject> ToggleFill;
  engine::Ref<engine::RectTransform> ToggleGrab;

  void UpdateToggle(bool IsActive);
  bool isOn() const { return on_; }

 private:
  bool on_ = false;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/PointerHandlers.h"

namespace engine {
class Slider;
}

// The sound-effect slider: its value is stored when the finger lets go (not on every move), and
// the click sound plays at the new volume.
class SettingsSoundSliderController : public engine::Component, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Slider> Slider;

  void OnPointerUp(const engine::PointerEventData& e) override;
};

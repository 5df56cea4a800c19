#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// The switch art of a cell: its lit and unlit looks. Unlit is the dim plate of the template;
// lit covers it with a bright one.
class SwitchLayer : public engine::Component {
 public:
  static constexpr engine::Color kLit{1.f, 0.95f, 0.45f, 1.f};
  static constexpr float kPlateScale = 0.94f;

  engine::Ref<engine::GameObject> switchOn, switchOff;

  void Show(bool lit);

 protected:
  void Awake() override;
};

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The switch art of a cell: its lit and unlit looks.
class SwitchLayer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> switchOn, switchOff;

  void Show(bool lit);

 protected:
  void Awake() override;
};

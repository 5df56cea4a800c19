#pragma once

#include "elements/IdleClock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/present/anim/Animator.h"

// One bull: blinks while it waits, shows its angry face once it charges.
class Bull : public engine::Component {
 public:
  IdleClock idle;
  bool triggered = false;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> angryFace, normalFace, blinkFace;
  engine::Ref<engine::GameObject> destructionEffect;
  engine::Ref<engine::GameObject> dustEffect;

  // The charging look: no blinks, angry face and dust shown, the other faces hidden.
  void TriggerBull();

 protected:
  void Start() override;
  void Update() override;
};

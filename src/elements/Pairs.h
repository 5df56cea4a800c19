#pragma once

#include "elements/IdleClock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/present/anim/Animator.h"

class BallManager;

// One sheep: its own look colour, its pairing state and its idle clock.
class Pairs : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  // Found in a pair this phase: its partner's burst spares it.
  bool connected = false;
  // Its place in the released link (set by the board).
  int currentLinkIndex = 0;
  IdleClock idle;
  // Walking along a released link: no idle looks meanwhile.
  bool moving = false;
  engine::Color originalColor = engine::Color::White();

  // The sheep's own look again: no colour, its own display and link colour, no shake.
  void ResetColor();
  void SetMovementAnimation(bool flag);
  void DoConnectAnim();

 protected:
  void Start() override;
  void Update() override;
};

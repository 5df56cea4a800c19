#pragma once

#include "elements/IdleClock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/audio/EventInstance.h"

// One owl: asleep until it lands where it may fly; ready (and immune to hits), then flying.
class Owl : public engine::Component {
 public:
  bool readyToBlast = false;
  bool triggered = false;
  // The moving body; the piece itself when the template has none.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> blur;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> destructionEffect;
  engine::Ref<engine::GameObject> featherTrail;
  engine::EventInstance flySFX;
  IdleClock idle;

  void ReadyToFly();
  void WakeUpOwl();
  void Fly();

 protected:
  void Start() override;
  void Update() override;
};

#pragma once

#include "elements/IdleClock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/audio/EventInstance.h"

// One owl: asleep until it lands where it may fly; ready (and immune to hits), then flying.
// Asleep it shows two closed eyes (small dark dots); ready, two open eyes (white, with pupils)
// and a bright ring around it, since hits no longer harm it.
class Owl : public engine::Component {
 public:
  static constexpr engine::Color kEyeWhite{1, 1, 1, 1}, kPupil{0.1f, 0.08f, 0.06f, 1};
  static constexpr engine::Color kReadyRing{1.f, 0.85f, 0.2f, 1};
  static constexpr float kEyeX = 0.13f, kEyeZ = 0.1f;
  static constexpr float kClosedEye = 0.1f, kOpenEye = 0.2f, kPupilScale = 0.09f, kRingScale = 0.9f;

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
  engine::Ref<engine::GameObject> sleepingLook, readyLook;

  void ReadyToFly();
  void WakeUpOwl();
  void Fly();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowReady(bool ready);
};

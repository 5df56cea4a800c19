/*
 * Builds an owl's sleeping and ready looks and takes it from sleep through readiness to flight.
 * Awake keeps looks that are already set and ends in ShowReady, which shows one and hides the
 * other. ReadyToFly and Fly set the flags that silence the idle trigger in Update.
 */
#include "elements/Owl.h"

#include "board/BoardArt.h"
#include "elements/MarkLook.h"
#include "engine/core/Time.h"

void Owl::Awake() {
  constexpr int kOver = BoardArt::kPieceOrder + 2;
  if (!sleepingLook) {
    engine::GameObject* look = engine::GameObject::Create("Sleeping", gameObject());
    for (float x : {-kEyeX, kEyeX}) {
      MarkLook::Add(look, "eye", {"owl_eye_dot", kPupil, kOver, kClosedEye}, {x, 0, kEyeZ});
    }
    sleepingLook = look;
  }
  if (!readyLook) {
    engine::GameObject* look = engine::GameObject::Create("Ready", gameObject());
    MarkLook::Add(look, "ring", {"owl_ready_ring", kReadyRing, BoardArt::kPieceOrder + 1, kRingScale}, {});
    for (float x : {-kEyeX, kEyeX}) {
      MarkLook::Add(look, "eye", {"owl_eye_dot", kEyeWhite, kOver, kOpenEye}, {x, 0, kEyeZ});
      MarkLook::Add(look, "pupil", {"owl_pupil_dot", kPupil, kOver + 1, kPupilScale}, {x, 0, kEyeZ});
    }
    readyLook = look;
  }
  // An owl marked ready before Awake starts with open eyes.
  ShowReady(readyToBlast);
}

void Owl::ShowReady(bool ready) {
  if (sleepingLook) sleepingLook->SetActive(!ready);
  if (readyLook) readyLook->SetActive(ready);
}

void Owl::ReadyToFly() {
  if (anim) anim->SetTrigger("ready");
  readyToBlast = true;
  ShowReady(true);
}

void Owl::WakeUpOwl() {
  if (anim) anim->SetTrigger("wakeup");
  // Holds the next idle look back by 2.5 s.
  idle.idleTimer = -2.5f;
}

void Owl::Fly() {
  if (anim) anim->SetTrigger("fly");
  if (featherTrail) featherTrail->SetActive(true);
  triggered = true;
}

void Owl::Start() {
  idle.Restart();
  if (featherTrail) featherTrail->transform().SetParent(nullptr, true);
}

void Owl::Update() {
  // The clock comes last in the test, so it stands still once the owl is ready or flying.
  if (triggered || readyToBlast || !idle.Advance(engine::Time::deltaTime())) return;
  if (anim) anim->SetTrigger("sleeping");
}

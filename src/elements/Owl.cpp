#include "elements/Owl.h"

#include "engine/core/Time.h"

void Owl::ReadyToFly() {
  if (anim) anim->SetTrigger("ready");
  readyToBlast = true;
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
  if (triggered || readyToBlast || !idle.Advance(engine::Time::deltaTime())) return;
  if (anim) anim->SetTrigger("sleeping");
}

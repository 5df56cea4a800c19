/*
 * Switches a bull from idle blinking to its charging look; nothing here switches it back.
 */
#include "elements/Bull.h"

#include "engine/core/Time.h"

void Bull::TriggerBull() {
  triggered = true;
  if (anim) anim->SetEnabled(false);
  if (angryFace) angryFace->SetActive(true);
  if (dustEffect) dustEffect->SetActive(true);
  if (normalFace) normalFace->SetActive(false);
  if (blinkFace) blinkFace->SetActive(false);
}

void Bull::Start() {
  idle.Restart();
  // The dust stays where the charge began.
  if (dustEffect) dustEffect->transform().SetParent(nullptr, true);
}

void Bull::Update() {
  // Testing triggered first also stops the idle clock from advancing once the bull charges.
  if (triggered || !idle.Advance(engine::Time::deltaTime())) return;
  if (anim) anim->SetTrigger("blink");
}

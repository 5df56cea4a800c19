/*
 * Gives a sheep its own colours back and feeds its animator: walking and connecting on request,
 * one of two idle looks when the clock says so.
 */
#include "elements/Pairs.h"

#include "board/BallManager.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"

void Pairs::ResetColor() {
  BallManager* piece = GetComponent<BallManager>();
  if (!piece) return;
  piece->CurBallColor = PlayerColor::Original;
  piece->SetBallColor(originalColor);
  piece->link_Color = originalColor;
  if (piece->shakeTween && piece->shakeTween->IsPlaying()) piece->shakeTween->Kill();
}

void Pairs::SetMovementAnimation(bool flag) {
  moving = flag;
  if (anim) anim->SetBool("move", flag);
}

void Pairs::DoConnectAnim() {
  if (anim) anim->SetTrigger("connect");
}

void Pairs::Start() { idle.Restart(); }

void Pairs::Update() {
  // Walking skips Advance, so that time does not count towards the next idle.
  if (moving || !idle.Advance(engine::Time::deltaTime())) return;
  if (anim) anim->SetTrigger(engine::Random::Range(0, 2) == 0 ? "idle1" : "idle2");
}

/*
 * Turns the number of shells left into the egg's state: 0 marks it ready without sound or shake, 1
 * and 2 crack with both unless noAnim is set, and other values change nothing.
 */
#include "elements/NestingDot.h"

#include "board/BallManager.h"
#include "core/FMODAudioManager.h"
#include "elements/GB_Box.h"
#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"

void NestingDot::BreakShell(int part, bool noAnim) {
  BallManager* piece = GetComponent<BallManager>();
  if (!piece) return;
  if (part == 0) {
    readyToBlast = true;
    GB_Box::ShowLayers(piece);
    return;
  }
  if (part != 1 && part != 2) return;
  if (!noAnim) {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBoxBreakEventLegacy();
    engine::Tweens::ShakePosition(piece->transform(), 0.2f, 0.1f, 10, 90, true);
  }
  GB_Box::ShowLayers(piece);
}

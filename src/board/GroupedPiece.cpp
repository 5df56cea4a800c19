/*
 * Punches the look's rotation about y, then sets it back to identity if the look still exists.
 */
#include "board/GroupedPiece.h"

#include "engine/present/tween/Tweens.h"

void GroupedPiece::WiggleLook(engine::GameObject* look) {
  if (!look) return;
  engine::Ref<engine::GameObject> ref = look;
  engine::Tweens::PunchRotation(look->transform(), {0, 5, 0}, 1.f, 10, 1)->OnComplete([ref] {
    if (ref) ref->transform().SetLocalRotation(engine::Quaternion::Identity());
  });
}

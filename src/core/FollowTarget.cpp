/*
 * Copies the target's position in Update, leaving rotation and scale alone.
 */
#include "core/FollowTarget.h"

#include "engine/core/GameObject.h"

void FollowTarget::Update() {
  if (target) transform().SetPosition(target->transform().position());
}

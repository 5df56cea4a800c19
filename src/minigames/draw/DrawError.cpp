/*
 * Offers its object as the ground's error cross, unless one is already set, and hides it; the flag
 * makes this happen once.
 */
#include "minigames/draw/DrawError.h"

#include "engine/core/GameObject.h"
#include "minigames/draw/DrawGround.h"

void DrawError::Start() {
  if (!isSetAtStart) return;
  if (DrawGround* ground = DrawGround::Instance(); ground && !ground->errorX) ground->errorX = gameObject();
  isSetAtStart = false;
  gameObject()->SetActive(false);
}

/*
 * Adds each obstacle to the ground's list, where pens look for obstacles.
 */
#include "minigames/draw/ObstacleDraw.h"

#include "minigames/draw/DrawGround.h"

void ObstacleDraw::Start() {
  if (DrawGround* ground = DrawGround::Instance()) ground->obstacles.emplace_back(this);
}

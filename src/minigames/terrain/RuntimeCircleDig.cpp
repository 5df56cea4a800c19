/*
 * Clips where the first finger lands and on longer moves; short ones leave previousTouchPoint
 * alone, so they add up until touchMoveDistance is passed.
 */
#include "minigames/terrain/RuntimeCircleDig.h"

using engine::Input;
using engine::TouchPhase;

void RuntimeCircleDig::Update() {
  if (Input::touchCount() < 1) return;
  engine::Touch touch = Input::GetTouch(0);
  touchPhase = touch.phase;
  if (touchPhase != TouchPhase::Began && touchPhase != TouchPhase::Moved) return;
  currentTouchPoint = TerrainPoint(WorldPoint(touch));
  if (touchPhase == TouchPhase::Moved && !MovedEnough()) return;
  Clip();
  previousTouchPoint = currentTouchPoint;
}

/*
 * Gives a terrain clip the shape of the current touch. The answers depend on touchPhase and the
 * touch points, which a subclass sets before it calls Clip to hand this brush to the terrain.
 * During a move GetVertices also builds touchLine, so it has to run before CheckBlockOverlapping,
 * which would otherwise test the previous move's line.
 */
#include "minigames/terrain/TouchBrush.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Camera.h"
#include "minigames/terrain/BrushOutline.h"
#include "minigames/terrain/DestructibleTerrain.h"

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

void TouchBrush::Awake() {
  // Replaces whatever radius was set; a later change of diameter does not reach it.
  radius = diameter / 2;
  mainCamera = engine::Camera::main();
  if (mainCamera) cameraZPos = mainCamera->transform().position().z;
}

ClipBounds TouchBrush::GetBounds() {
  if (touchPhase == TouchPhase::Began) return BrushOutline::CircleBounds(currentTouchPoint, radius);
  if (touchPhase == TouchPhase::Moved) return BrushOutline::CapsuleBounds(previousTouchPoint, currentTouchPoint, radius);
  return {};
}

ClipperLib::Path TouchBrush::GetVertices() {
  if (touchPhase == TouchPhase::Began) {
    BrushOutline::Circle(currentTouchPoint, radius, segmentCount, vertices);
  } else if (touchPhase == TouchPhase::Moved) {
    touchLine = TouchLineOverlapCheck(previousTouchPoint, currentTouchPoint);
    BrushOutline::Capsule(previousTouchPoint, currentTouchPoint, touchLine, radius, segmentCount, vertices);
  } else {
    // Other phases give an empty outline, matching the empty bounds and the failed overlap test.
    vertices.clear();
  }
  return vertices;
}

bool TouchBrush::CheckBlockOverlapping(Vector2 p, float size) {
  if (touchPhase == TouchPhase::Began) return BrushOutline::CircleOverlaps(currentTouchPoint, radius, p, size);
  if (touchPhase == TouchPhase::Moved) return BrushOutline::CapsuleOverlaps(touchLine, radius, p, size);
  return false;
}

Vector3 TouchBrush::WorldPoint(const engine::Touch& touch) {
  // A camera made after the brush woke is taken when the first touch comes.
  if (!mainCamera && (mainCamera = engine::Camera::main())) cameraZPos = mainCamera->transform().position().z;
  if (!mainCamera) return {touch.position.x, touch.position.y, 0};
  // A camera at z -10 passes 10, its distance to the plane z 0.
  return mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, -cameraZPos});
}

Vector2 TouchBrush::TerrainPoint(Vector3 world) const {
  Vector2 offset = terrain ? terrain->GetPositionOffset() : Vector2{};
  return Vector2{world.x, world.y} - offset;
}

bool TouchBrush::MovedEnough() const {
  // Squared lengths save a root; a move of exactly touchMoveDistance does not count.
  return (currentTouchPoint - previousTouchPoint).SqrMagnitude() > touchMoveDistance * touchMoveDistance;
}

void TouchBrush::Clip() {
  if (terrain) terrain->ExecuteClip(*this);
}

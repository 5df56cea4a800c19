#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "minigames/terrain/IClip.h"
#include "minigames/terrain/TouchLineOverlapCheck.h"

namespace engine {
class Camera;
}
class DestructibleTerrain;

// What the finger-driven brushes share: a circle where a touch begins, a capsule from the
// previous to the current point while it moves, and the bounds and overlap test of this frame's
// touch phase.
class TouchBrush : public engine::Component, public IClip {
 public:
  DestructibleTerrain* terrain = nullptr;
  float diameter = 1.2f;
  float radius = 0.6f;
  int segmentCount = 10;
  float touchMoveDistance = 0.1f;
  engine::Vector2 currentTouchPoint;
  engine::Vector2 previousTouchPoint;
  engine::TouchPhase touchPhase = engine::TouchPhase::Canceled;
  TouchLineOverlapCheck touchLine;
  ClipperLib::Path vertices;
  engine::Camera* mainCamera = nullptr;
  float cameraZPos = 0;

  ClipBounds GetBounds() override;
  ClipperLib::Path GetVertices() override;
  bool CheckBlockOverlapping(engine::Vector2 p, float size) override;

 protected:
  void Awake() override;
  // The touch's point in the world, on the plane the camera looks at from cameraZPos.
  engine::Vector3 WorldPoint(const engine::Touch& touch);
  engine::Vector2 TerrainPoint(engine::Vector3 world) const;
  // Whether the finger moved more than touchMoveDistance since the last clip.
  bool MovedEnough() const;
  void Clip();
};

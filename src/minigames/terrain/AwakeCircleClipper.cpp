/*
 * Cuts or paints one circle into a terrain at start. Awake derives the radius from the diameter,
 * then Start fixes the centre relative to the terrain and hands this object to ExecuteClip, which
 * asks it for outline, bounds and overlaps.
 */
#include "minigames/terrain/AwakeCircleClipper.h"

#include "engine/core/GameObject.h"
#include "minigames/terrain/BrushOutline.h"
#include "minigames/terrain/DestructibleTerrain.h"

void AwakeCircleClipper::Awake() { radius = diameter / 2; }

void AwakeCircleClipper::Start() {
  if (!terrain) return;
  engine::Vector3 p = transform().position();
  // Must be set before ExecuteClip, whose calls back into this object read it.
  clipPosition = engine::Vector2{p.x, p.y} - terrain->GetPositionOffset();
  terrain->ExecuteClip(*this);
}

ClipBounds AwakeCircleClipper::GetBounds() { return BrushOutline::CircleBounds(clipPosition, radius); }

ClipperLib::Path AwakeCircleClipper::GetVertices() {
  ClipperLib::Path out;
  BrushOutline::Circle(clipPosition, radius, segmentCount, out);
  return out;
}

bool AwakeCircleClipper::CheckBlockOverlapping(engine::Vector2 p, float size) {
  return BrushOutline::CircleOverlaps(clipPosition, radius, p, size);
}

#pragma once

#include "engine/core/Component.h"
#include "minigames/terrain/IClip.h"

class DestructibleTerrain;

// A circle clipped once into its terrain when the scene starts: a ready-made hole in a digging
// terrain, paint without an owner in a drawing one.
class AwakeCircleClipper : public engine::Component, public IClip {
 public:
  DestructibleTerrain* terrain = nullptr;
  float diameter = 1.2f;
  float radius = 0.6f;
  int segmentCount = 10;
  engine::Vector2 clipPosition;

  ClipBounds GetBounds() override;
  ClipperLib::Path GetVertices() override;
  bool CheckBlockOverlapping(engine::Vector2 p, float size) override;

 protected:
  void Awake() override;
  void Start() override;
};

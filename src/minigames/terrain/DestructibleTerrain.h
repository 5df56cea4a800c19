#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/present/anim/Material.h"
#include "minigames/terrain/IClip.h"

class DestructibleBlock;

// A rectangle of square blocks that brushes paint into (union) or dig out of (difference, when
// Dig is set). Scene values are read when the terrain wakes, so set them on an inactive object.
class DestructibleTerrain : public engine::Component {
 public:
  engine::Material material;
  float blockSize = 1;
  int64_t blockSizeScaled = 0;
  float simplifyEpsilonPercent = 0;
  int resolutionX = 10;
  int resolutionY = 10;
  float depth = 1;
  float width = 0;
  float height = 0;
  std::vector<DestructibleBlock*> blocks;
  // The stroke last started on this terrain.
  int ballID = 0;
  bool Dig = false;

  void ExecuteClip(IClip& clip);
  // Erases the paint of one stroke.
  void ResetDraw(int id);
  engine::Vector2 GetPositionOffset() const;
  DestructibleBlock* BlockAt(int x, int y) const;

 protected:
  void Awake() override;

 private:
  void SetEpsilon() const;
  void SetBlockBounds(int x, int y) const;
};

#pragma once

#include <polyclipping/clipper.hpp>

#include "engine/math/Vector2.h"
#include "minigames/terrain/ClipBounds.h"

// What a brush gives the terrain it is clipped into: its box, its outline (integer units, relative
// to the terrain) and whether it reaches a block (centre and side in world units).
class IClip {
 public:
  virtual ~IClip() = default;
  virtual ClipBounds GetBounds() = 0;
  virtual ClipperLib::Path GetVertices() = 0;
  virtual bool CheckBlockOverlapping(engine::Vector2 p, float size) = 0;
};

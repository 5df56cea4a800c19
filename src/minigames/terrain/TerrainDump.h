#pragma once

#include <string>

#include "engine/util/PixelImage.h"

class DestructibleTerrain;

// A picture of a terrain for a person looking into a fault: each block's paint filled in its
// owner's colour (unowned ground brown), the collider chains as dark lines and the block grid.
class TerrainDump {
 public:
  static engine::PixelImage Render(const DestructibleTerrain& terrain, int pixelsPerUnit = 100);
  static bool Write(const std::string& path, const DestructibleTerrain& terrain, int pixelsPerUnit = 100);
};

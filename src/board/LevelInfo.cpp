/*
 * Finds a level's tiles by board cell and counts the tiles of the cell layer that serve as goals.
 * Both layouts share one index formula, and an index outside the layout gives null.
 */
#include "board/LevelInfo.h"

#include <cstdlib>

#include "engine/core/Log.h"

// Row 0 of a layout is the highest z: on a 6 x 6 board (0, 5) has index 0 and (2, 0) has 2 + 5 * 6
// = 32.
int LevelInfo::TileIndex(int x, int z) const { return x + std::abs(z + 1 - Grid_Height) * Grid_Width; }

namespace {
const TileData* TileOf(const std::vector<TileData>& layer, int index) {
  if (index < 0 || index >= static_cast<int>(layer.size())) return nullptr;
  return &layer[static_cast<size_t>(index)];
}

int CountKind(const std::vector<TileData>& layer, PlayerType kind) {
  int n = 0;
  for (const TileData& t : layer) n += t.ColorTileType == kind ? 1 : 0;
  return n;
}
}  // namespace

const TileData* LevelInfo::TileAt(int x, int z) const { return TileOf(Tiles, TileIndex(x, z)); }
const TileData* LevelInfo::WaterAt(int x, int z) const { return TileOf(Waters, TileIndex(x, z)); }

int LevelInfo::GetObjectivesAutomatic(PlayerType kind) const { return Dots ? CountKind(Waters, kind) : 0; }

int LevelInfo::GetWaterObjectivesAutomatic(PlayerType kind) const { return GetObjectivesAutomatic(kind); }

int LevelInfo::GetIceObjectivesAutomatic() const {
  if (!Dots) return 0;
  int n = 0;
  for (size_t i = 0; i < Waters.size(); ++i) {
    if (Waters[i].ColorTileType != PlayerType::Ice) continue;
    engine::Log::Info("Found ICE, " + std::to_string(i));
    ++n;
  }
  return n;
}

void LevelInfo::Initialize() {
  // Nothing is cleared first, so a second call lists each kind twice.
  for (int v = kPlayerTypeFirst; v <= kPlayerTypeLast; ++v) AvailableColors.push_back(static_cast<PlayerType>(v));
}

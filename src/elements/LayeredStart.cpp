/*
 * Applies a level tile's value to a layered piece and lays its layer looks out in a row. StageOf
 * copies playerLayers when it first adds the component, so Apply has to run earlier for the stage
 * to match.
 */
#include "elements/LayeredStart.h"

#include <algorithm>

#include "board/BallManager.h"
#include "elements/MarkLook.h"
#include "board/BoardGoals.h"

int LayeredStart::Apply(BallManager* piece, bool isStart) {
  if (!piece || !isStart) return 0;
  // The layout is read from the level itself: the board may not be wired yet while it builds.
  const LevelInfo* level = BoardGoals::CurrentLevel();
  const TileData* tile = level ? level->TileAt(piece->GridX, piece->GridZ) : nullptr;
  if (!tile) return 0;
  piece->ChangeValueAmount(tile->TileValue);
  int off = tile->TileValue == 2 ? 1 : tile->TileValue == 1 ? 2 : 0;
  // With 3 layers, value 1 takes 2 off; with 2 layers it is cut to 1, so one remains. The outer
  // max keeps a piece with no layers from going negative.
  off = std::max(0, std::min(off, piece->playerLayers - 1));
  piece->playerLayers -= off;
  return off;
}

void LayeredStart::SpreadLayerLooks(BallManager* piece) {
  if (!piece) return;
  const size_t n = piece->layersImages.size();
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* look = piece->layersImages[i].Get();
    // An empty look keeps its place in the row, so the others do not close up.
    if (!look) continue;
    look->transform().SetLocalPosition(MarkLook::RowSpot(static_cast<int>(i), static_cast<int>(n), kMarkSpacing));
    look->transform().SetLocalScale({kMarkScale, kMarkScale, kMarkScale});
  }
}

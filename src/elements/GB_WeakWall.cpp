#include "elements/GB_WeakWall.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"

void GB_WeakWall::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  DamegeWall(piece);
  if (ref) CleanClouds(piece);
}

void GB_WeakWall::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { DamegeWall(neighbour); }

void GB_WeakWall::DamegeWall(BallManager* /*piece*/) {}

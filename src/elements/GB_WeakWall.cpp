#include "elements/GB_WeakWall.h"

#include "board/GameBoardManager.h"

void GB_WeakWall::OnHit(BallManager* piece) {
  DamegeWall(piece);
}

void GB_WeakWall::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) {
  DamegeWall(neighbour);
}

void GB_WeakWall::DamegeWall(BallManager* /*piece*/) {}

#include "elements/GB_Box.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"

void GB_Box::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  CleanClouds(piece);
  if (ref) RemoveBoxes(piece);
}

void GB_Box::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { RemoveBoxes(neighbour); }

void GB_Box::RemoveBoxes(BallManager* /*piece*/) {}

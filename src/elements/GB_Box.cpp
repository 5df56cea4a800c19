#include "elements/GB_Box.h"

#include "board/GameBoardManager.h"

void GB_Box::OnHit(BallManager* piece) {
  RemoveBoxes(piece);
}

void GB_Box::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) {
  RemoveBoxes(neighbour);
}

void GB_Box::RemoveBoxes(BallManager* /*piece*/) {}

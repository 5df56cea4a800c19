#include "elements/GB_NestingDots.h"

#include "board/GameBoardManager.h"

void GB_NestingDots::OnHit(BallManager* piece) {
  RemoveDot(piece);
}

void GB_NestingDots::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) {
  RemoveDot(neighbour);
}

void GB_NestingDots::RemoveDot(BallManager* /*piece*/) {}

bool GB_NestingDots::BlastAllReadyBombs() {
  return NothingToDo(&GameBoardManager::doneLayredBombs);
}

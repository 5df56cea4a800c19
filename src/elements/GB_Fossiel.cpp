#include "elements/GB_Fossiel.h"

#include "board/GameBoardManager.h"

void GB_Fossiel::OnHit(BallManager* piece) {
  BreakFossiel(piece);
}

void GB_Fossiel::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) {
  BreakFossiel(neighbour);
}

void GB_Fossiel::BreakFossiel(BallManager* /*piece*/) {}

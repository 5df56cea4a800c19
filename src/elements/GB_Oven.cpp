#include "elements/GB_Oven.h"

#include "board/GameBoardManager.h"

void GB_Oven::OnBoardBuilt() {
  InitializeOvensOnBoard();
}

void GB_Oven::OnHit(BallManager* piece) {
  GiveBread(piece);
}

void GB_Oven::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) {
  GiveBread(neighbour);
}

void GB_Oven::InitializeOvensOnBoard() {}

void GB_Oven::GiveBread(BallManager* /*piece*/) {}

bool GB_Oven::DestroyAllEmptyOvens() {
  return NothingToDo(&GameBoardManager::doneOvens);
}

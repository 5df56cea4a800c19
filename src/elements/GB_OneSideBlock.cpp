#include "elements/GB_OneSideBlock.h"

#include "board/GameBoardManager.h"

void GB_OneSideBlock::InitializeBall(BallManager* piece, bool /*isStart*/) { InitializeOneSideBlock(piece); }

void GB_OneSideBlock::OnNeighbourRemoved(BallManager* neighbour, BallManager* source) {
  RemoveBoxes(neighbour, source);
}

void GB_OneSideBlock::InitializeOneSideBlock(BallManager* /*piece*/) {}
void GB_OneSideBlock::RemoveBoxes(BallManager* /*piece*/, BallManager* /*source*/) {}

#include "elements/GB_Oven.h"

#include "board/GameBoardManager.h"

void GB_Oven::OnBoardBuilt() { InitializeOvensOnBoard(); }

void GB_Oven::OnHit(BallManager* piece, const ElementHit& /*hit*/) { GiveBread(piece); }

void GB_Oven::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { GiveBread(neighbour); }

bool GB_Oven::RunPhase(int /*index*/, int /*version*/) { return DestroyAllEmptyOvens(); }

void GB_Oven::InitializeOvensOnBoard() {}
void GB_Oven::GiveBread(BallManager* /*piece*/) {}
bool GB_Oven::DestroyAllEmptyOvens() { return NothingToDo(0); }

#include "elements/GB_Beehive.h"

#include "board/GameBoardManager.h"

void GB_Beehive::OnHit(BallManager* piece, const ElementHit& /*hit*/) { GiveHoney(piece); }

void GB_Beehive::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { GiveHoney(neighbour); }

void GB_Beehive::GiveHoney(BallManager* /*piece*/) {}

#include "elements/GB_Fossiel.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"

void GB_Fossiel::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  BreakFossiel(piece);
  if (ref) CleanClouds(piece);
}

void GB_Fossiel::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { BreakFossiel(neighbour); }

void GB_Fossiel::BreakFossiel(BallManager* /*piece*/) {}

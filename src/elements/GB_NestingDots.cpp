#include "elements/GB_NestingDots.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"

void GB_NestingDots::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  RemoveDot(piece);
  if (ref) CleanClouds(piece);
}

void GB_NestingDots::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { RemoveDot(neighbour); }

bool GB_NestingDots::RunPhase(int /*index*/, int /*version*/) { return BlastAllReadyBombs(); }

void GB_NestingDots::RemoveDot(BallManager* /*piece*/) {}
bool GB_NestingDots::BlastAllReadyBombs() { return NothingToDo(0); }

#include "elements/GB_Gems.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"

void GB_Gems::InitializeBall(BallManager* piece, bool /*isStart*/) {
  InitializeGem(piece, !GB || !GB->boardGenerated);
}

void GB_Gems::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  IgniteGem(piece);
  if (ref) CleanClouds(piece);
}

bool GB_Gems::RunPhase(int /*index*/, int /*version*/) { return BlastAllReadyGems(); }

void GB_Gems::InitializeGem(BallManager* /*piece*/, bool /*fromLayout*/) {}
void GB_Gems::IgniteGem(BallManager* /*piece*/) {}
bool GB_Gems::BlastAllReadyGems() { return NothingToDo(0); }

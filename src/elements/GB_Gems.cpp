#include "elements/GB_Gems.h"

#include "board/GameBoardManager.h"

void GB_Gems::InitializeBall(BallManager* piece, bool /*isStart*/) {
  InitializeGem(piece, !GB || !GB->boardGenerated);
}

void GB_Gems::OnHit(BallManager* piece) {
  IgniteGem(piece);
}

void GB_Gems::InitializeGem(BallManager* /*piece*/, bool /*fromLayout*/) {}

void GB_Gems::IgniteGem(BallManager* /*piece*/) {}

bool GB_Gems::BlastAllReadyGems() {
  return NothingToDo(&GameBoardManager::doneGems);
}

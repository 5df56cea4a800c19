#include "elements/GB_Beetles.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"

void GB_Beetles::InitializeBall(BallManager* piece, bool /*isStart*/) { InitializeBall(piece); }

void GB_Beetles::OnHit(BallManager* piece, const ElementHit& hit) {
  GameBoardBlast* blast = GB ? GB->Blast() : nullptr;
  if (!blast) return;
  if (hit.powerUpLands) {
    blast->DestroyBallNow(piece);
    return;
  }
  blast->DelayedBugsHit(piece, 0);
  piece->ResetPose();
  DamageBeetle(piece);
}

bool GB_Beetles::RunPhase(int index, int /*version*/) {
  return index == kMovePhase ? MoveAllBugs() : BlastAllReadyBugs();
}

void GB_Beetles::InitializeBall(BallManager* /*piece*/) {}
void GB_Beetles::DamageBeetle(BallManager* /*piece*/) {}
bool GB_Beetles::BlastAllReadyBugs() { return NothingToDo(kBlastPhase); }
bool GB_Beetles::MoveAllBugs() { return NothingToDo(kMovePhase); }

#include "elements/GB_Owl.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"

void GB_Owl::OnHit(BallManager* piece, const ElementHit& hit) {
  if (!GB || !GB->Blast()) return;
  piece->willBeBlast = true;
  GB->Blast()->DestroyBallMgrAfterDelay(piece, hit.delay);
}

void GB_Owl::OnLanded(BallManager* piece, int z) { ReachedPoint(piece, z); }

bool GB_Owl::RunPhase(int /*index*/, int /*version*/) { return BlastAllReadyOwls(); }

void GB_Owl::ReachedPoint(BallManager* /*piece*/, int /*z*/) {}
bool GB_Owl::BlastAllReadyOwls() { return NothingToDo(0); }

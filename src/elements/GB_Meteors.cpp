/*
 * Hides and then removes an owl that lands on row 0; other pieces and rows are ignored.
 */
#include "elements/GB_Meteors.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

void GB_Meteors::ReachedPoint(BallManager* droppingBallMgr, int emptyZ) {
  if (emptyZ != 0 || !droppingBallMgr || droppingBallMgr->CurBallType != PlayerType::Owl) return;
  engine::Ref<BallManager> ref = droppingBallMgr;
  // Hiding comes 0.65 s before the removal is due, and the reference covers an owl destroyed
  // sooner.
  engine::Scheduler::After(kHideAfter, [ref] {
    if (ref) ref->gameObject()->SetActive(false);
  }, this);
  GB->Blast()->DestroyBallMgrAfterDelay(droppingBallMgr, kRemoveAfter);
}

void GB_Meteors::ActivateLogic() {}

/*
 * Collects pearls at the end of a turn, once nothing but static cells lies below them. The phase
 * lists the pieces on the board and offers each to ReachedPoint, which hides a pearl at once,
 * sends its icon to the goal and leaves the removal for later.
 */
#include "elements/GB_SIteam.h"

#include <vector>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"

bool GB_SIteam::RunPhase(int /*index*/, int /*version*/) { return CollectAllReadyPearls(); }

bool GB_SIteam::CollectAllReadyPearls() {
  if (!GB) return NothingToDo(0);
  // The list is complete before the first pearl is collected, and its refs are tested again in the
  // second loop.
  std::vector<engine::Ref<BallManager>> pieces;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      if (BallManager* p = GB->BallMgrsArr().Read(x, z).Get()) pieces.emplace_back(p);
    }
  }
  bool any = false;
  for (const engine::Ref<BallManager>& p : pieces) {
    // ReachedPoint stands before the || so that it still runs once a pearl has been collected; the
    // other way round, later pearls would be skipped.
    if (p) any = ReachedPoint(p.Get(), p->GridZ) || any;
  }
  return Finish(any, 0, kDoneDelay);
}

bool GB_SIteam::ReachedPoint(BallManager* piece, int emptyZ) {
  if (!piece || piece->CurBallType != PlayerType::Pearl || !GB || !GB->Blast()) return false;
  // Already vanished and waiting for its removal: a second pass must not collect it again.
  if (!piece->gameObject()->activeSelf()) return false;
  // From row 2 this checks rows 1 and 0; from row 0 there is nothing to check and the pearl is
  // collected. A missing cell counts as not static.
  for (int z = emptyZ - 1; z >= 0; --z) {
    const ContainerGrid* cell = GB->ContainerGrids().at(piece->GridX, z).Get();
    if (!cell || !cell->staticCell) return false;
  }
  piece->willBeBlast = true;
  piece->gameObject()->SetActive(false);
  FlyIconToGoal(PlayerType::Pearl, piece);
  // The removal comes at 0.6 s, before the phase is done at 0.75 s.
  GB->Blast()->DestroyBallMgrAfterDelay(piece, kRemoveDelay);
  return true;
}

bool GB_SIteam::MaySpawnAt(int x, int z) const {
  return !GB || GB->IsClearAllWayDown(x, z);
}

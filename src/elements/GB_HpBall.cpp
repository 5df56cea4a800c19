#include "elements/GB_HpBall.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"

void GB_HpBall::InitializeBall(BallManager* piece, bool /*isStart*/) { InitializeHpBall(piece); }

void GB_HpBall::OnHit(BallManager* piece, const ElementHit& hit) {
  GameBoardBlast* blast = GB ? GB->Blast() : nullptr;
  if (!blast) return;
  if (hit.powerUpLands) {
    blast->DestroyBallNow(piece);
    return;
  }
  piece->ChangeValueAmount(hit.forceKill ? 0 : piece->ballValueAmount - hit.dmgValue);
  // The paint ball's own component records the hit (HPBall.gotHit).
  if (piece->ballValueAmount > 0) {
    piece->ResetPose();
    blast->DelayedHpBallHit(piece, 0);
  } else {
    DailyQuest(kEmptiedQuest);
    piece->willBeBlast = true;
    blast->DestroyBallMgrAfterDelay(piece, hit.delay);
  }
}

bool GB_HpBall::RunPhase(int /*index*/, int version) { return version == 1 ? AllHpBallsAttack() : AllHpBallsAttackV2(); }

void GB_HpBall::InitializeHpBall(BallManager* /*piece*/) {}
void GB_HpBall::HpBallDamaged(BallManager* /*piece*/) {}
bool GB_HpBall::AllHpBallsAttackV2() { return NothingToDo(0); }
bool GB_HpBall::AllHpBallsAttack() { return NothingToDo(0); }

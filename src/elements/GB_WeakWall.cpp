/*
 * Both a direct hit and the removal next to a tube end in DamegeWall, which filters the piece,
 * plays the feedback, takes one hit point and books the removal at 0. The cool-down list it fills
 * is passed to AgeHits in Update, and a tube still in the list ignores further hits.
 */
#include "elements/GB_WeakWall.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/WeakWall.h"
#include "engine/present/tween/Tweens.h"

void GB_WeakWall::InitializeBall(BallManager* piece, bool /*isStart*/) {
  if (piece && !piece->GetComponent<WeakWall>()) piece->gameObject()->AddComponent<WeakWall>();
}

void GB_WeakWall::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  // The reference is tested again after the damage, so CleanClouds is skipped if it has gone empty
  // by then.
  engine::Ref<BallManager> ref = piece;
  DamegeWall(piece);
  if (ref) CleanClouds(piece);
}

void GB_WeakWall::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { DamegeWall(neighbour); }

void GB_WeakWall::Update() { AgeHits(RecentlyDamgedBalls); }

void GB_WeakWall::DamegeWall(BallManager* piece) {
  // Neither caller filters its piece, so this type test is what spares pieces that are not tubes.
  if (!piece || piece->CurBallType != PlayerType::Tube || RecentlyDamgedBalls.Contains(piece)) return;
  WeakWall* tube = piece->GetComponent<WeakWall>();
  if (!tube) tube = piece->gameObject()->AddComponent<WeakWall>();
  // The glass effect (FXManager.Glass) comes with its effect template.
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGlassShatteringEvent();
  engine::Tweens::ShakePosition(piece->transform(), 0.14f, 0.2f, 10, 90, true);
  // The clamp keeps a further hit on an emptied tube from taking the count below 0.
  tube->hp = std::max(0, tube->hp - 1);
  NoteHit(RecentlyDamgedBalls, piece);
  tube->ShowHp();
  if (tube->hp == 0 && GB && GB->Blast()) GB->Blast()->DestroyBallMgrAfterDelay(piece, kRemoveDelay);
}

/*
 * Joins log pieces into runs and shortens them hit by hit. The build step first writes a direction
 * on each log piece and then forms the runs, whose main keeps the list of remaining cells and the
 * cooldown. Direct hits and neighbouring removals both reach HitLog, which takes cells off the end
 * of that list. The end-of-turn phase looks for mains whose list is empty.
 */
#include "elements/GB_Log.h"

#include <vector>

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/Log.h"
#include "elements/PieceGroups.h"
#include "engine/core/Log.h"
#include "board/BoardGoals.h"

void GB_Log::InitializeBall(BallManager* piece, bool /*isStart*/) { PieceGroups::Cell<Log>(piece); }

void GB_Log::OnBoardBuilt() { InitializeLogsOnBoard(); }

void GB_Log::OnHit(BallManager* piece, const ElementHit& /*hit*/) { HitLog(piece); }

void GB_Log::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { HitLog(neighbour); }

bool GB_Log::RunPhase(int /*index*/, int /*version*/) { return DestroyEmptyLogs(); }

PlayerDirection GB_Log::GetOppsoiteDirection(PlayerDirection dir) { return PieceGroups::GetOppsoiteDirection(dir); }

BallManager* GB_Log::GetNextBall(BallManager* ball, PlayerDirection dir) const {
  return GB ? PieceGroups::GetNextBall(*GB, ball, dir) : nullptr;
}

void GB_Log::InitializeLogsOnBoard() {
  if (!GB) {
    engine::Log::Warning("Logs: no board");
    return;
  }
  const LevelInfo* level = BoardGoals::CurrentLevel();
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->CurBallType != PlayerType::Log) continue;
      const TileData* tile = level ? level->TileAt(x, z) : nullptr;
      // Directions must be in place on the whole board before the runs are formed below, because a
      // run is made of pieces pointing one way. A piece without a tile gets Original.
      piece->CurBallDirection = tile ? tile->DirectionVariation : PlayerDirection::Original;
    }
  }
  int logs = 0;
  for (const PieceGroups::Group& run : PieceGroups::Runs(*GB, PlayerType::Log)) {
    Log* main = PieceGroups::Join<Log>(run);
    if (!main) continue;
    main->SetVisual();
    ++logs;
  }
  if (BoardGoals* goals = BoardGoals::Current()) goals->Set(GoalId::Log, logs);
}

void GB_Log::HitLog(BallManager* piece) {
  if (!piece || piece->CurBallType != PlayerType::Log || !GB || !GB->Blast()) return;
  Log* main = GroupedPiece::MainOf<Log>(piece);
  if (!main) return;
  // Cells destroyed by other means leave dead references; dropping them first makes back() a
  // living cell and lets the empty check below tell the truth.
  std::erase_if(main->members, [](const engine::Ref<BallManager>& cell) { return !cell; });
  // An empty list means just the main is left. Further hits then do nothing, and the log waits for
  // its phase. In a run of three cells the list holds two, so two hits bring it there.
  if (main->hitCooldown > 0 || main->members.empty()) return;
  engine::Ref<BallManager> far = main->members.back();
  main->members.pop_back();
  if (far) GB->Blast()->DestroyBallMgrAfterDelay(far.Get(), 0);
  main->hitCooldown = kCooldown;
  main->HitAnimation();
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLogSound(1.f);
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
}

bool GB_Log::DestroyEmptyLogs() {
  if (!GB || !GB->Blast()) return NothingToDo(0);
  bool any = false;
  for (const engine::Ref<BallManager>& head : PieceGroups::Mains<Log>(*GB, PlayerType::Log)) {
    Log* log = head->GetComponent<Log>();
    // Cleaned here as well, since cells may have gone since the last hit; a log that lost them
    // without HitLog still counts as finished.
    std::erase_if(log->members, [](const engine::Ref<BallManager>& cell) { return !cell; });
    if (!log->members.empty()) continue;
    // Marked first: a sequence overlapping this one must not count the log again.
    log->removing = true;
    if (log->imagesParent) log->imagesParent->SetActive(false);
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBoxBreakEventLegacy();
    head->willBeBlast = true;
    GB->Blast()->DestroyBallMgrAfterDelay(head.Get(), kRemoveDelay);
    if (BoardGoals* goals = BoardGoals::Current()) goals->Lower(GoalId::Log);
    any = true;
  }
  // The 0.51 s wait slightly outlasts the 0.5 s removal delay of the main.
  return Finish(any, 0, kDoneDelay);
}

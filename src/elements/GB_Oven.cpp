/*
 * Feeds hits on oven blocks into one counter kept on the main piece. After the build the blocks
 * are joined, their counters capped and the goal set. GiveBread then checks the cooldown of the
 * cell that was hit but lowers the main's counter, and the end-of-turn phase removes blocks whose
 * counter has run out. Update serves the spacing of the loaf sounds alone.
 */
#include "elements/GB_Oven.h"

#include <algorithm>
#include <string>

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/Oven.h"
#include "elements/PieceGroups.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "board/BoardGoals.h"

void GB_Oven::InitializeBall(BallManager* piece, bool /*isStart*/) { PieceGroups::Cell<Oven>(piece); }

void GB_Oven::OnBoardBuilt() { InitializeOvensOnBoard(); }

void GB_Oven::OnHit(BallManager* piece, const ElementHit& /*hit*/) { GiveBread(piece); }

void GB_Oven::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { GiveBread(neighbour); }

bool GB_Oven::RunPhase(int /*index*/, int /*version*/) { return DestroyAllEmptyOvens(); }

void GB_Oven::Update() {
  breadSfxDelay = std::max(0.f, breadSfxDelay - engine::Time::deltaTime());
  // Once the delay reaches 0 the element drops its own frame hook; GiveBread has to set it again
  // after a bite.
  if (breadSfxDelay <= 0) SetFrameHooks(kUpdateHook, false);
}

void GB_Oven::InitializeOvensOnBoard() {
  if (!GB) {
    engine::Log::Warning("Ovens: no board");
    return;
  }
  int bread = 0;
  for (const PieceGroups::Group& block : PieceGroups::Blocks(*GB, PlayerType::Oven, kFaultyLine)) {
    Oven* main = PieceGroups::Join<Oven>(block);
    if (!main) continue;
    main->Dress();
    // The counter counts the door and the loaves the art has: more would eat loaves it lacks
    // and leave the goal behind the oven.
    BallManager* piece = main->mainOven();
    // One hit for the door plus one for each loaf: ten loaves allow a counter of 11.
    int most = static_cast<int>(main->breadPieces.size()) + 1;
    if (piece->ballValueAmount > most) {
      engine::Log::Warning("Oven at " + std::to_string(piece->GridX) + ", " + std::to_string(piece->GridZ) +
                           ": counter " + std::to_string(piece->ballValueAmount) + " cut to " + std::to_string(most));
      piece->ChangeValueAmount(most);
    }
    bread += kBreadPerOven;
  }
  if (BoardGoals* goals = BoardGoals::Current()) goals->Set(GoalId::Bread, bread);
}

void GB_Oven::GiveBread(BallManager* piece) {
  Oven* cell = piece && piece->CurBallType == PlayerType::Oven ? piece->GetComponent<Oven>() : nullptr;
  Oven* main = GroupedPiece::MainOf<Oven>(piece);
  if (!cell || !main) return;
  BallManager* head = main->mainOven();
  // The cooldown belongs to the cell and the counter to the main, so two cells of one oven can
  // each score within the same second.
  if (cell->breadCoolDown > 0 || head->ballValueAmount <= 0) return;
  cell->breadCoolDown = kCooldown;
  head->ChangeValueAmount(head->ballValueAmount - 1);
  main->ShakeOven();
  // From 11 the first hit gives 10 and drops the door without touching the goal. The next ten give
  // 9 down to 0 and lower it ten times, matching what the build step added.
  if (head->ballValueAmount == kBreadPerOven) {
    main->DropDoor();
    return;
  }
  if (BoardGoals* goals = BoardGoals::Current()) goals->Lower(GoalId::Bread);
  main->EatBread(head->ballValueAmount, delayBetweenBreadBites, breadSfxDelay);
  SetFrameHooks(kUpdateHook, true);
}

bool GB_Oven::DestroyAllEmptyOvens() {
  if (!GB) return NothingToDo(0);
  bool any = false;
  for (const engine::Ref<BallManager>& head : PieceGroups::Mains<Oven>(*GB, PlayerType::Oven)) {
    if (head->ballValueAmount > 0) continue;
    // Marked before the removal is queued, because the oven is still on the board until a later
    // frame.
    head->GetComponent<Oven>()->removing = true;
    PieceGroups::RemoveNextFrame(GB.Get(), head.Get(), kRemoveDelay, this);
    any = true;
  }
  return Finish(any, 0, kDoneDelay);
}

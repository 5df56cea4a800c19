/*
 * Lets owls that have reached the bottom fly up their column, damaging what they pass and
 * exploding at the first obstacle. Landing decides whether an owl wakes or becomes ready, and the
 * end-of-turn phase launches the ready ones under held gravity. A launch picks the end cell, then
 * after a short take-off starts the flight and the staggered damage along the path. On arrival the
 * owl either blows up below the obstacle or leaves over the top. Pieces and cells are held by
 * reference across these delays.
 */
#include "elements/GB_Owl.h"

#include <string>
#include <vector>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/Owl.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"

// Creates the component on first use, with the piece's own object as both animator host and flying
// body. Later calls return the existing one, so null comes back only for a null piece.
Owl* GB_Owl::OwlOf(BallManager* piece) {
  if (!piece) return nullptr;
  Owl* owl = piece->GetComponent<Owl>();
  if (owl) return owl;
  owl = piece->gameObject()->AddComponent<Owl>();
  owl->anim = piece->gameObject()->AddComponent<engine::Animator>();
  owl->container = piece->gameObject();
  return owl;
}

// Empty cells and colour balls let the owl through, as do the three kinds named below; the first
// piece of another kind ends the flight in CheckFlightEndPoint.
bool GB_Owl::LetsOwlPass(const BallManager* piece) {
  if (!piece || piece->isColorBall) return true;
  PlayerType k = piece->CurBallType;
  return k == PlayerType::Wall || k == PlayerType::Joker || k == PlayerType::Tube;
}

OwlTimings OwlTimings::Of(const PieceKind& kind) {
  OwlTimings t;
  kind.ReadTimings({{"delayBeforeflight", &t.delayBeforeflight}, {"flightTimePerCell", &t.flightTimePerCell},
                    {"minimumFlightTime", &t.minimumFlightTime}, {"flyAwayDistance", &t.flyAwayDistance},
                    {"finishDelay", &t.finishDelay}, {"delayBeforeBallsDestruction", &t.delayBeforeBallsDestruction},
                    {"delayBetweenBallsDestruction", &t.delayBetweenBallsDestruction},
                    {"delayBeforeExplosion", &t.delayBeforeExplosion}});
  return t;
}

GB_Owl::GB_Owl(GameBoardManager& board) : GB_Element(board), timings(OwlTimings::Of(PieceKindTable::FactsOf(PlayerType::Owl))) {}

void GB_Owl::InitializeBall(BallManager* piece, bool /*isStart*/) { OwlOf(piece); }

void GB_Owl::OnHit(BallManager* piece, const ElementHit& hit) {
  if (!piece || !GB || !GB->Blast()) return;
  // A ready owl is immune.
  if (const Owl* owl = piece->GetComponent<Owl>(); owl && owl->readyToBlast) return;
  piece->willBeBlast = true;
  GB->Blast()->DestroyBallMgrAfterDelay(piece, hit.delay);
}

void GB_Owl::OnLanded(BallManager* piece, int z) { ReachedPoint(piece, z); }

bool GB_Owl::RunPhase(int /*index*/, int /*version*/) { return BlastAllReadyOwls(); }

void GB_Owl::ReachedPoint(BallManager* droppingBallMgr, int emptyZ) {
  if (!droppingBallMgr || droppingBallMgr->CurBallType != PlayerType::Owl || !GB) return;
  Owl* owl = OwlOf(droppingBallMgr);
  // Starts true so that the loop can disprove it. For a landing on row 2, rows 1 and 0 must both
  // be static cells; a single ordinary or absent cell makes the owl wake instead of getting ready.
  bool onStatic = true;
  for (int z = emptyZ - 1; z >= 0 && onStatic; --z) {
    const ContainerGrid* cell = GB->ContainerGrids().Get(droppingBallMgr->GridX, z).Get();
    onStatic = cell && cell->staticCell;
  }
  if (emptyZ == 0 || onStatic) {
    owl->ReadyToFly();
  } else {
    owl->WakeUpOwl();
  }
}

bool GB_Owl::BlastAllReadyOwls() {
  if (!GB) {
    engine::Log::Warning("Owls phase: no board");
    return NothingToDo(0);
  }
  bool any = false;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      if (!p || p->CurBallType != PlayerType::Owl) continue;
      Owl* owl = OwlOf(p);
      // An owl already triggered is passed over, so a phase run again during its flight does not
      // launch it twice.
      if (!owl->readyToBlast || owl->triggered) continue;
      HoldGravity();
      owl->Fly();
      ContainerGrid* target = CheckFlightEndPoint(p);
      engine::Log::Debug("owl lands on " + (target ? target->gameObject()->name() : std::string("nothing")));
      DelayedOwlFlightTrigger(p, target);
      any = true;
    }
  }
  if (!any) return NothingToDo(0);
  return FinishHolding(0, timings.finishDelay, kDoneAfterRelease);
}

// Returns the cell just under the first obstacle. For an owl on row 0 with a blocking piece on row
// 5, rows 1 to 4 move the result up and row 5 returns the cell of row 4. A piece blocked at once
// gets its own cell, and gaps in the grid are skipped.
ContainerGrid* GB_Owl::CheckFlightEndPoint(BallManager* owl) const {
  if (!owl || !GB) return nullptr;
  const int x = owl->GridX;
  ContainerGrid* below = GB->ContainerGrids().Get(x, owl->GridZ).Get();
  for (int z = owl->GridZ + 1; z < GB->GridZSize(); ++z) {
    ContainerGrid* cell = GB->ContainerGrids().Get(x, z).Get();
    if (!LetsOwlPass(GB->BallMgrsArr().Read(x, z).Get())) return below;
    if (cell) below = cell;
  }
  // Nothing stopped it: the column's top cell (the highest one the board has).
  return below;
}

void GB_Owl::DelayedOwlFlightTrigger(BallManager* owl, ContainerGrid* targetCell) {
  Owl* view = OwlOf(owl);
  if (!view) return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) view->flySFX = audio->PlayOwlFlightSound();
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
  engine::Ref<BallManager> ref = owl;
  engine::Ref<ContainerGrid> cell = targetCell;
  // Owl and cell are captured as references because either may be destroyed before take-off; both
  // calls below accept null.
  engine::Scheduler::After(kTakeOff, [this, ref, cell] {
    FlyTowardGoal(ref.Get(), cell.Get());
    DestoryBallsInPath(cell.Get());
  }, this);
}

// The time grows with the target's row, not with the rows actually crossed. No target, or a target
// on row 0, gives minimumFlightTime.
float GB_Owl::FlightTime(const ContainerGrid* targetCell) const {
  float t = targetCell ? timings.flightTimePerCell * static_cast<float>(targetCell->GridZ) : 0;
  return t > 0 ? t : timings.minimumFlightTime;
}

void GB_Owl::FlyTowardGoal(BallManager* owl, ContainerGrid* targetCell) {
  Owl* view = owl ? owl->GetComponent<Owl>() : nullptr;
  if (!owl || !targetCell || !view || !GB || !GB->Blast()) return;
  const float T = FlightTime(targetCell);
  engine::Log::Debug("flight time " + std::to_string(T));
  if (view->blur) engine::Tweens::ScaleY(view->blur->transform(), 0.63f, T / 2)->SetDelay(T / 2);
  engine::GameObject* body = view->container ? view->container.Get() : owl->gameObject();
  const float landZ = targetCell->transform().position().z;
  // On a board of nine rows a target on row 8 means nothing stood in the way, while a target on
  // row 4 means something on row 5 stopped the owl.
  const bool stopped = targetCell->GridZ < GB->GridZSize() - 1;
  engine::Ref<BallManager> ref = owl;
  engine::Ref<ContainerGrid> cell = targetCell;
  engine::Ref<GameBoardManager> board = GB;
  engine::Ref<engine::GameObject> bodyRef = body;
  const OwlTimings t = timings;
  auto arrived = [this, ref, cell, board, bodyRef, stopped, landZ, t] {
    if (!ref || !board || !board->Blast()) return;
    if (stopped) {
      // The extra 0.01 s keeps the owl alive just past the explosion, which still needs its
      // component to stop the flight sound.
      board->Blast()->DestroyBallMgrAfterDelay(ref.Get(), t.delayBeforeExplosion + 0.01f);
      // The target is the cell under the obstacle, so one row up is the obstacle itself, and the
      // blast is centred there.
      ContainerGrid* centre = board->ContainerGrids().Get(cell ? cell->GridX : ref->GridX, (cell ? cell->GridZ : ref->GridZ) + 1).Get();
      engine::Scheduler::Start(OwlExplosion(centre, t.delayBeforeExplosion, ref), this, "owl explosion");
      if (bodyRef) {
        engine::Transform& tr = bodyRef->transform();
        // The body swells for two thirds of the wait and shrinks for the last third: with a delay
        // of 0.3 s that is 0.2 s and 0.1 s, ending as the explosion is due.
        engine::Tweens::Scale(tr, 1.5f, t.delayBeforeExplosion * 2 / 3);
        engine::Tweens::Scale(tr, 0.5f, t.delayBeforeExplosion / 3)->SetDelay(t.delayBeforeExplosion * 2 / 3);
      }
    } else {
      if (bodyRef) engine::Tweens::MoveZ(bodyRef->transform(), landZ + t.flyAwayDistance, 0.45f)->SetEase(engine::Ease::Linear);
      // Removal is due at 0.3 s, before the 0.45 s move is over, so the owl goes while still in
      // motion.
      board->Blast()->DestroyBallMgrAfterDelay(ref.Get(), 0.3f);
    }
  };
  // One unit beyond the target cell, which brings the body up to the obstacle. The link ties the
  // tween to this element, which the arrival callback uses.
  engine::Tweens::MoveZ(body->transform(), landZ + 1, T)
      ->SetEase(engine::Ease::InSine)
      ->SetDelay(timings.delayBeforeflight)
      ->SetLink(this)
      ->OnComplete(arrived);
}

void GB_Owl::DestoryBallsInPath(ContainerGrid* targetCell) {
  if (!targetCell || !GB || !GB->Blast()) return;
  const int x = targetCell->GridX;
  std::vector<engine::Ref<BallManager>> path;
  // The pieces are noted before any is damaged, so the hits go to what stood in the column at
  // take-off and not to what moves in later.
  for (int r = 1; r <= targetCell->GridZ; ++r) path.emplace_back(GB->BallMgrsArr().Get(x, r));
  for (int r = 1; r <= targetCell->GridZ; ++r) {
    const engine::Ref<BallManager>& p = path[static_cast<size_t>(r - 1)];
    if (!p || !GB->Blast()) continue;
    // Row 1 is hit after delayBeforeBallsDestruction and each higher row one step later: row 4
    // waits three steps more, so the damage climbs with the owl.
    float delay = timings.delayBeforeBallsDestruction + timings.delayBetweenBallsDestruction * static_cast<float>(r - 1);
    GB->Blast()->DamageBall(p.Get(), delay, false, 1);
  }
}

// Waits out the swelling, then damages a diamond around the centre. A null centre ends the routine
// with no sound and no hits.
engine::Routine GB_Owl::OwlExplosion(engine::Ref<ContainerGrid> targetCell, float delay, engine::Ref<BallManager> owl) {
  co_await engine::WaitForSeconds{delay};
  if (!targetCell || !GB || !GB->Blast()) co_return;
  const int x = targetCell->GridX, z = targetCell->GridZ;
  std::vector<engine::Ref<ContainerGrid>> cells;
  for (ContainerGrid* c : GB->GetEightNaighbours(targetCell.Get())) cells.emplace_back(c);
  // Eight neighbours, these four cells two steps away and the centre make 13 cells at most. The
  // bounds are tested first because at() is given raw coordinates that can lie off the board.
  for (auto [dx, dz] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
    if (GB->ContainerGrids().Contains(x + dx, z + dz)) cells.emplace_back(GB->ContainerGrids().at(x + dx, z + dz));
  }
  cells.push_back(targetCell);
  if (Owl* view = owl ? owl->GetComponent<Owl>() : nullptr) view->flySFX.stop(true);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPopEvent();
  UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  // Pieces are collected from the cells before the first hit, so a change caused by one hit does
  // not alter who else is struck.
  std::vector<engine::Ref<BallManager>> hit;
  for (const engine::Ref<ContainerGrid>& c : cells) {
    if (c) hit.emplace_back(GB->BallMgrsArr().Get(c->GridX, c->GridZ));
  }
  for (const engine::Ref<BallManager>& p : hit) {
    if (p && GB && GB->Blast()) GB->Blast()->DamageBall(p.Get(), 0, false, 1);
  }
}

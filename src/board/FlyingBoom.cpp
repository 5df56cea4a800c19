/*
 * Picks one piece, flies the boom to it along a curved path and hits it on arrival. Trigger starts
 * a routine that waits, stops arranging, and only then chooses the target, so the choice reflects
 * the board at that moment. FlyToObjectives reserves the target and starts the flight, which ends
 * either in Arrive or, if the boom is destroyed on the way, in the tween's kill callback. Both
 * endings give back the in-flight count, gravity and arranging, and the landed flag keeps them
 * from doing so twice.
 */
#include "board/FlyingBoom.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"

#include <memory>

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/BoardElement.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

namespace {
// The piece of a cell when it can still be picked: there, not going already, a colour piece.
BallManager* Pickable(const GameBoardManager& board, int x, int z) {
  BallManager* piece = board.BallMgrsArr().Read(x, z).Get();
  return piece && !piece->willBeBlast && piece->isColorBall ? piece : nullptr;
}

// Scans x in the outer loop and z in the inner one. A cell that passes the test but has no
// pickable piece does not end the search.
template <class CellTest>
BallManager* FirstCell(const GameBoardManager* board, CellTest test) {
  if (!board) return nullptr;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      const ContainerGrid* cell = board->ContainerGrids().at(x, z).Get();
      if (!cell || !test(*cell)) continue;
      if (BallManager* piece = Pickable(*board, x, z)) return piece;
    }
  }
  return nullptr;
}
}  // namespace

void FlyingBoom::BuildLooks() {
  fan_On = LookChild("fan_On");
  fan_Off = LookChild("fan_Off");
  fan_Off->SetActive(true);
  shadow = LookChild("shadow");
  TutorialHand = LookChild("TutorialHand");
}

void FlyingBoom::Initialized() {
  // The hand is a hint for a boom that waits to be set off; with FlyingAutoTrigger on,
  // PlaceLinkPowerUp triggers it without the player.
  if (!ABTestManager::GamePlayConfig.FlyingAutoTrigger) ShowHandOnce("HandTFlyingBoom");
  if (FMODAudioManager* audio = Audio()) audio->PlayPowerupEvent();
}

void FlyingBoom::Trigger(float delay) {
  if (!BeginTrigger()) return;
  StartCoroutine(TriggerRoutine(delay));
}

engine::Routine FlyingBoom::TriggerRoutine(float delay) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  GameBoardManager* board = Board();
  if (board && board->GBLayer()) board->GBLayer()->SetStopArrange(true);
  if (fan_On) fan_On->SetActive(true);
  if (fan_Off) fan_Off->SetActive(false);
  engine::Tweens::Scale(transform(), 1.5f, 0.5f);
  // Shrinks back from 0.75 s to 1.25 s. The flight starts after kTakeOff, so this runs while the
  // boom is already moving.
  engine::Tweens::Scale(transform(), 1.f, 0.5f)->SetDelay(0.75f);
  if (shadow) {
    shadow->SetActive(true);
    engine::Tweens::Scale(shadow->transform(), 0.2f, 0.5f);
    engine::Tweens::MoveLocal(shadow->transform(), {-0.5f, -0.5f, 0}, 0.5f);
  }
  FlyToObjectives(FindTarget());
}

BallManager* FlyingBoom::FindTarget() {
  // The integer Range leaves out its upper bound, which the pool index in FindRandBall also relies
  // on. The result is 0 or 1, and 0 goes straight to a random piece.
  if (engine::Random::Range(0, 2) != 0) {
    if (const BoardGoals* goals = BoardGoals::Current()) {
      if (BallManager* piece = FindGoalTarget(goals->Counters())) return piece;
    }
  }
  return FindRandBall();
}

BallManager* FlyingBoom::FindGoalTarget(const LevelData& goals) const {
  for (const PieceKind* kind : PieceKindTable::Default().FlyingTargets()) {
    // Kinds without a goal, or whose goal has nothing left to collect, are passed over. A kind
    // that yields no piece lets the next one try.
    if (!kind->goal || goals[*kind->goal] <= 0) continue;
    if (BallManager* p = TargetOf(*kind)) return p;
  }
  // Tried last because nearly any colour piece serves it, which would hide the more specific
  // goals.
  if (goals[GoalId::Any_Balls] > 0) return FindRandBall();
  return nullptr;
}

// First aims at a piece of the kind itself, NextTo at a colour piece beside it, and Layer at a
// colour piece in a cell that the kind's element accepts.
BallManager* FlyingBoom::TargetOf(const PieceKind& kind) const {
  switch (kind.flyingTarget) {
    case PieceKind::FlyingTarget::First: return FindFirst(kind.Type);
    case PieceKind::FlyingTarget::NextTo: return NextToFirst(kind.Type);
    case PieceKind::FlyingTarget::Layer: {
      GameBoardManager* board = Board();
      const BoardElement* layer = board && board->GBLayer() ? board->GBLayer()->HandlerForKind(kind.Type) : nullptr;
      if (!layer) return nullptr;
      return FirstCell(board, [layer](const ContainerGrid& c) { return layer->HoldsFlyingTarget(c); });
    }
    case PieceKind::FlyingTarget::None: break;
  }
  return nullptr;
}

BallManager* FlyingBoom::FindFirst(PlayerType kind) const {
  GameBoardManager* board = Board();
  if (!board) return nullptr;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      BallManager* piece = board->BallMgrsArr().Read(x, z).Get();
      // Unlike Pickable this does not ask for a colour piece, since the kinds searched for here
      // need not be one.
      if (piece && piece->CurBallType == kind && !piece->willBeBlast) return piece;
    }
  }
  return nullptr;
}

BallManager* FlyingBoom::NextToFirst(PlayerType kind) const {
  GameBoardManager* board = Board();
  BallManager* anchor = FindFirst(kind);
  if (!board || !anchor) return nullptr;
  // Just the first piece of the kind is tried. If it has no colour piece beside it the result is
  // null, even when another piece of the kind does.
  for (BallManager* n : board->GetFourNaighbours(anchor)) {
    if (n->isColorBall) return n;
  }
  return nullptr;
}

BallManager* FlyingBoom::FindRandBall() const {
  GameBoardManager* board = Board();
  if (!board || !ballMgr) return nullptr;
  std::vector<BallManager*> around = board->GetEightNaighbours(ballMgr.Get());
  std::vector<BallManager*> far;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      BallManager* piece = Pickable(*board, x, z);
      if (piece && std::find(around.begin(), around.end(), piece) == around.end()) far.push_back(piece);
    }
  }
  // Pieces next to the boom are used only when no pickable piece lies farther away. With neither,
  // the result is whatever cell (0, 0) holds, which may be null; FlyToObjectives copes with that.
  const std::vector<BallManager*>& pool = far.empty() ? around : far;
  if (!pool.empty()) return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  return board->BallMgrsArr().Get(0, 0).Get();
}

void FlyingBoom::FlyToObjectives(BallManager* targetBall) {
  bool counted = countedInFlight;
  // The count moves into the tween callbacks, one of which gives it back.
  countedInFlight = false;
  if (!targetBall) {
    // Nothing left to fly to: land where it stands.
    engine::Log::Warning("A flying boom found no piece to fly to");
    Arrive({}, counted);
    return;
  }
  // Reserves the piece during the flight: Pickable and FindFirst skip it, so a second boom picks
  // another target.
  targetBall->willBeBlast = true;
  engine::Vector3 from = transform().position();
  // The middle point lies up to 1.4 units to either side and 1 to 1.25 units up, which bends the
  // path.
  engine::Vector3 bend = from + engine::Vector3{engine::Random::Range(-1.4f, 1.4f), engine::Random::Range(1.0f, 1.25f), 0};
  engine::Vector3 to = targetBall->transform().position();
  engine::Ref<FlyingBoom> self = this;
  engine::Ref<BallManager> target = targetBall;
  engine::Ref<GameBoardBoosters> boosters = Boosters();
  engine::Ref<GameBoardManager> board = Board();
  // Shared by both callbacks, because the kill callback can also run for a flight that has landed.
  auto landed = std::make_shared<bool>(false);
  engine::Tweens::Path(transform(), {bend, to}, speed, engine::PathType::CatmullRom)
      ->SetSpeedBased()
      ->SetDelay(kTakeOff)
      ->SetEase(engine::Ease::InQuint)
      ->OnComplete([self, target, counted, landed] {
        *landed = true;
        if (self) self->Arrive(target, counted);
      })
      ->OnKill([boosters, board, counted, landed] {
        // Destroyed in flight: it will not land, so it no longer counts or holds gravity.
        if (*landed) return;
        // Works through the captured references, since the boom may no longer exist here.
        if (counted && boosters) boosters->activeFlyingBooms -= 1;
        if (board) {
          board->Turn()->ReleaseGravity();
          if (board->GBLayer()) board->GBLayer()->SetStopArrange(false);
        }
      });
}

void FlyingBoom::Arrive(engine::Ref<BallManager> target, bool counted) {
  if (counted) {
    if (GameBoardBoosters* boosters = Boosters()) boosters->activeFlyingBooms -= 1;
  }
  GameBoardManager* board = Board();
  if (target) {
    if (FMODAudioManager* audio = Audio()) audio->PlayBurstEvent(1, target->transform().position());
    // The target's willBeBlast is already true, but DamageBall does not test it, so the hit still
    // lands. Zero delay means the end of this frame.
    if (board) board->Blast()->DamageBall(target.Get(), 0, false, 1);
  }
  if (!board) return;
  board->Turn()->ReleaseGravity();
  if (board->GBLayer()) board->GBLayer()->SetStopArrange(false);
  // Comes last, after everything that still needs the boom. A target that vanished during the
  // flight costs the hit alone; the releases and this removal still happen.
  if (ballMgr) board->Blast()->DestroyBallNow(ballMgr.Get());
}

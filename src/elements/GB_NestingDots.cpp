/*
 * Cracks eggs shell by shell and hatches the bare ones at the end of the turn. Hits and
 * neighbouring removals meet in RemoveDot, which lowers the piece's layer count and the dot's
 * stage together. A normal egg at zero layers stays marked until BlastAllReadyBombs finds it,
 * while a dull one explodes straight away. Explode removes the egg and, unless it is dull, starts
 * a routine that damages the surrounding pieces a frame later.
 */
#include "elements/GB_NestingDots.h"

#include <algorithm>
#include <vector>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/GB_Box.h"
#include "elements/LayeredStart.h"
#include "elements/NestingDot.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace {
// The board is held by reference and the coordinates by value, because by the next frame the egg,
// or even the board, may be gone.
engine::Routine NeighboursNextFrame(engine::Ref<GameBoardManager> board, int x, int z) {
  co_await engine::NextFrame{};
  if (!board || !board->Blast()) co_return;
  std::vector<engine::Ref<BallManager>> hit;
  for (BallManager* p : board->GetEightNaighbours(x, z)) {
    if (!p || p->willBeBlast || p->CurBallType == PlayerType::Wall) continue;
    // A piece returned more than once is kept once, so a hatching egg deals it one damage.
    if (std::find(hit.begin(), hit.end(), engine::Ref<BallManager>(p)) != hit.end()) continue;
    hit.emplace_back(p);
  }
  // Targets are gathered before any damage is dealt, as damage can change the board; each is
  // checked again in case an earlier one took it away.
  for (const engine::Ref<BallManager>& p : hit) {
    if (p && board->Blast()) board->Blast()->DamageBall(p.Get(), 0, false, 1);
  }
}
}  // namespace

void GB_NestingDots::InitializeBall(BallManager* piece, bool isStart) {
  if (!piece) return;
  NestingDot* dot = LayeredStart::StageOf<NestingDot>(piece);
  // The stage drops by the number of layers Apply took off, which keeps it in step with
  // playerLayers from the start.
  dot->stage -= LayeredStart::Apply(piece, isStart);
  LayeredStart::SpreadLayerLooks(piece);
  GB_Box::ShowLayers(piece);
  dot->BreakShell(piece->playerLayers, true);
}

void GB_NestingDots::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  RemoveDot(piece);
  // RemoveDot can destroy a dull egg, so the clouds are touched only if the piece outlived it.
  if (ref) CleanClouds(piece);
}

void GB_NestingDots::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { RemoveDot(neighbour); }

bool GB_NestingDots::RunPhase(int /*index*/, int /*version*/) { return BlastAllReadyBombs(); }

void GB_NestingDots::Update() { AgeHits(RecentlyDamgedBalls); }

void GB_NestingDots::RemoveDot(BallManager* piece) {
  if (!piece || piece->CurBallType != PlayerType::Chick) return;
  // An egg already at zero layers is refused here, so hits while it waits to hatch cannot push the
  // count below zero.
  if (RecentlyDamgedBalls.Contains(piece) || piece->playerLayers <= 0) return;
  NestingDot* dot = LayeredStart::StageOf<NestingDot>(piece);
  piece->playerLayers -= 1;
  dot->stage -= 1;
  piece->willBeBlast = true;
  NoteHit(RecentlyDamgedBalls, piece);
  engine::Ref<BallManager> ref = piece;
  dot->BreakShell(piece->playerLayers, false);
  if (!ref) return;  // a dull egg hatched at once
  if (piece->playerLayers > 0) {
    // A cracked shell passes the hit to the ice under the egg; the empty egg stays marked until
    // it hatches, so neighbour reactions pass it by.
    CrackIceUnder(piece);
    PulseWillBeBlast(piece);
  } else if (dot->dull) {
    Explode(piece);
  }
}

bool GB_NestingDots::BlastAllReadyBombs() {
  if (!GB) return NothingToDo(0);
  std::vector<engine::Ref<BallManager>> ready;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      if (p && p->CurBallType == PlayerType::Chick && p->playerLayers <= 0) ready.emplace_back(p);
    }
  }
  // With nothing to hatch gravity is left as the board set it.
  if (ready.empty()) return NothingToDo(0);
  HoldGravity();
  // The list is walked backwards, from the last column and highest row to the first, and rechecked
  // because one hatching may remove another egg.
  for (auto it = ready.rbegin(); it != ready.rend(); ++it) {
    if (*it) Explode(it->Get());
  }
  return FinishHolding(0, kHatchHold, kDoneAfterHold);
}

void GB_NestingDots::Explode(BallManager* piece) {
  if (!piece || !GB || !GB->Blast()) return;
  NestingDot* dot = LayeredStart::StageOf<NestingDot>(piece);
  piece->willBeBlast = true;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBoxBreakEventLegacy();
  engine::Scheduler::After(0.7, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayChickSound();
  }, this);
  // Started before the egg is removed, since the routine takes its cell coordinates from the
  // piece.
  if (!dot->dull) BlastAllNaighbours(piece);
  GB->Blast()->DestroyBallMgrAfterDelay(piece, 0);
}

void GB_NestingDots::BlastAllNaighbours(BallManager* piece) {
  if (!piece || !GB) return;
  engine::Scheduler::Start(NeighboursNextFrame(GB, piece->GridX, piece->GridZ), this, "eight neighbours");
}

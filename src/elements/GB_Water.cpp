/*
 * Spreads water into cells next to it when they are cleared or hit, and holds StopForWater up
 * while it flows. Digs share one hold: each adds to waterTimer and restarts the pending timer,
 * whose end resets the state and refreshes the goals.
 */
#include "elements/GB_Water.h"

#include <algorithm>
#include <cstdlib>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "engine/core/Scheduler.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

void GB_Water::AddArt(int /*x*/, int /*z*/, engine::GameObject* cellObject, PlayerType layerKind) {
  ContainerGrid* cell = CellOf(cellObject);
  if (layerKind != PlayerType::Water || !cell) return;
  // The cell counts as water at once, while its art follows after a random 0.1 to 1 s.
  cell->Water = true;
  engine::Ref<ContainerGrid> ref = cell;
  engine::Scheduler::After(engine::Random::Range(0.1f, 1.f), [this, ref] {
    RefGOManager* refs = Refs();
    if (ref && refs) MakeArt(ref.Get(), refs->waterPrefab);
  }, this, {.name = {}, .repeatEvery = 0, .unscaled = true});
}

void GB_Water::OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 /*position*/) {
  DigWater(cell, piece);
}

void GB_Water::OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 /*position*/) {
  if (cell && !cell->staticCell) DigWater(cell, piece);
}

void GB_Water::DigWater(ContainerGrid* cell, BallManager* piece) {
  if (!cell || !GB) return;
  // The piece's own grid position is the centre when there is one, otherwise the cell's.
  int px = piece ? piece->GridX : cell->GridX, pz = piece ? piece->GridZ : cell->GridZ;
  if (!cell->Water && !cell->Goo) {
    // The 3 x 3 block around the piece, in the board's scan order (x, then z); nothing
    // farther is taken, so the rest of the board is not visited.
    for (int x = std::max(0, px - 1); x <= px + 1 && x < GB->GridXSize(); ++x) {
      for (int z = std::max(0, pz - 1); z <= pz + 1 && z < GB->GridZSize(); ++z) {
        ContainerGrid* n = GB->ContainerGrids().at(x, z).Get();
        if (!n) continue;
        cell->nextBalls.push_back(n);
        if (!n->Water) continue;
        StopForWater = true;
        // Each water neighbour adds a step and its own flow, so three of them add three steps.
        waterTimer += kStep;
        engine::Ref<ContainerGrid> dug = cell;
        engine::Vector3 from = n->transform().position();
        engine::Scheduler::After(kFlowDelay, [this, dug, from] {
          if (dug) dug->AddWater(Refs(), from.x, from.y, from.z);
        }, this);
      }
    }
  }
  // StopForWater may still be up from an earlier dig; then even a dig that found no water restarts
  // the hold.
  if (!StopForWater) return;
  if (waterAnim_) engine::Scheduler::Cancel(waterAnim_);
  // The time adds up over digs until the hold ends, so it is capped here.
  waterTimer = std::min(waterTimer, kMaxHold);
  waterAnim_ = engine::Scheduler::After(waterTimer, [this] {
    // Zero means no timer is pending, so the next dig has nothing to cancel.
    waterAnim_ = 0;
    StopForWater = false;
    waterTimer = 0;
    if (BoardGoals* goals = BoardGoals::Current()) goals->Refresh();
  }, this, {.name = {}, .repeatEvery = 0, .unscaled = true});
}

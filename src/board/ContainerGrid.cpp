/*
 * Answers neighbour questions for one board cell and spreads water from it. AddWater drives the
 * spread along nextBalls, while FloodOne decides for a single cell whether it gets wet and adds
 * the art. A queued cell is entered only while it is dry and marked LookForWater, so queue and
 * mark must be set before the call.
 */
#include "board/ContainerGrid.h"

#include <cstdlib>

#include "board/BallManager.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/present/tween/Tweens.h"
#include "events/pass/QuestsUtils.h"

BallManager* ContainerGrid::GetBall() const {
  GameBoardManager* gb = board.Get();
  // Coordinates outside the piece array give null instead of a read.
  if (!gb || !gb->BallMgrsArr().Contains(GridX, GridZ)) return nullptr;
  return gb->BallMgrsArr().Read(GridX, GridZ).Get();
}

bool ContainerGrid::IsNeighbor(const BallManager* piece) const {
  if (!piece) return false;
  return std::abs(piece->GridX - GridX) <= 1 && std::abs(piece->GridZ - GridZ) <= 1;
}

bool ContainerGrid::IsNeighbor(const ContainerGrid* cell) const {
  if (!cell) return false;
  return std::abs(cell->GridX - GridX) <= 1 && std::abs(cell->GridZ - GridZ) <= 1;
}

bool ContainerGrid::IsNeighborPlus(const ContainerGrid* cell) const {
  if (!cell) return false;
  int dx = std::abs(cell->GridX - GridX);
  int dz = std::abs(cell->GridZ - GridZ);
  return (dx <= 1 && dz == 0) || (dz <= 1 && dx == 0);
}

bool ContainerGrid::FloodOne(RefGOManager* refs, engine::Vector3 from) {
  if (IceLayers > 0 || Goo || staticCell) return false;
  // Tested before Water is set below, so a cell that was already wet does not count for the quest
  // again.
  if (!Water && ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kFloodedQuest, 1);
  GameBoardManager* gb = board.Get();
  GameBoardLayers* layers = gb ? gb->GBLayer() : nullptr;
  if (layers) layers->SpreadTo(PlayerType::Water, this);
  Water = true;
  if (refs && !refs->waterPrefab.empty()) {
    engine::GameObject* art = engine::Objects::Instantiate(refs->waterPrefab, from, engine::Quaternion::Identity(),
                                                           gameObject());
    if (art) {
      // The art starts at the cell the water comes from and slides into this one after half a
      // second.
      engine::Tweens::MoveLocal(art->transform(), engine::Vector3::Zero(), 0.5f)->SetDelay(0.5f)->OnStart([] {
        if (FMODAudioManager* sound = FMODAudioManager::Instance()) sound->PlayWater();
      });
    }
  }
  return true;
}

void ContainerGrid::AddWater(RefGOManager* refs, float x, float y, float z) {
  // The flood runs along queued cells depth first, as a worklist: each flooded cell offers its
  // queue in order, and a cell is cleaned up once every cell it queued has been offered.
  struct Frame {
    ContainerGrid* cell;
    size_t next;
  };
  // If the first cell stays dry, its queue and its mark are left as they were.
  if (!FloodOne(refs, {x, y, z})) return;
  std::vector<Frame> stack{{this, 0}};
  while (!stack.empty()) {
    // Frames are reached by index because push_back may move the vector's storage.
    size_t top = stack.size() - 1;
    ContainerGrid* cell = stack[top].cell;
    if (stack[top].next < cell->nextBalls.size()) {
      ContainerGrid* next = cell->nextBalls[stack[top].next++].Get();
      // With A queuing B and C, and B queuing D, the order is A, B, D, C. Flooding sets Water, so
      // cells that queue each other do not loop.
      if (next && !next->Water && next->LookForWater && next->FloodOne(refs, cell->transform().position())) {
        stack.push_back({next, 0});
      }
      continue;
    }
    cell->LookForWater = false;
    cell->nextBalls.clear();
    stack.pop_back();
  }
}

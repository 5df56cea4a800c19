/*
 * Keeps the clouds that cover board cells: it makes them, blows them away when play clears or hits
 * a piece on or beside them, and grows untouched groups after a turn. Play runs through
 * CleanIfAround to Blow, which raises cloudStop on the clouds around the blown one. After the turn
 * SpreadAllClouds gathers the groups, passes over stopped ones, lets each other group cover at
 * most one cell, and then lowers the flags. So cloudStop carries a hit from play to the next
 * growth pass, and inside that pass it doubles as the visited mark.
 */
#include "elements/GB_Cloud.h"

#include <algorithm>
#include <cstdlib>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "elements/ElementAreas.h"
#include "engine/core/Objects.h"
#include "engine/util/Random.h"

namespace {

// Kinds a cloud never grows over.
bool BlocksCloud(PlayerType t) {
  switch (t) {
    case PlayerType::Wall:
    case PlayerType::Beehive:
    case PlayerType::Oven:
    case PlayerType::PaintBall:
    case PlayerType::Jam:
    case PlayerType::Log: return true;
    default: return false;
  }
}

}  // namespace

void GB_Cloud::AddArt(int /*x*/, int /*z*/, engine::GameObject* cellObject, PlayerType layerKind) {
  ContainerGrid* cell = CellOf(cellObject);
  if (layerKind != PlayerType::Cloud || !cell) return;
  // This flag is what the cloud rules test; the art may be null, so Blow and Vanish check cloudOb
  // before destroying it.
  cell->cloud = true;
  RefGOManager* refs = Refs();
  cell->cloudOb = MakeArt(cell, refs ? refs->cloudPrefab : std::string());
}

void GB_Cloud::OnCellCleared(BallManager* piece, ContainerGrid* /*cell*/, engine::Vector3 /*position*/) {
  CleanIfAround(piece);
}

void GB_Cloud::OnHitSurvived(BallManager* piece, ContainerGrid* /*cell*/, engine::Vector3 /*position*/) {
  CleanIfAround(piece);
}

void GB_Cloud::CleanIfAround(BallManager* piece) {
  if (!piece || !GB) return;
  // The piece's cell and its four sides, in the board's scan order (x, then z): only the
  // cells at most one step away can be blown, so the rest of the board is not visited.
  const int px = piece->GridX, pz = piece->GridZ;
  // The bounds clip the 3 by 3 block to the board. For a piece at (0, 0) the loops visit x and z
  // from 0 to 1, and (1, 1) is then dropped because its step count is 2.
  for (int x = std::max(0, px - 1); x <= px + 1 && x < GB->GridXSize(); ++x) {
    for (int z = std::max(0, pz - 1); z <= pz + 1 && z < GB->GridZSize(); ++z) {
      if (std::abs(x - px) + std::abs(z - pz) > 1) continue;
      ContainerGrid* cell = GB->ContainerGrids().at(x, z).Get();
      if (cell && cell->cloud) Blow(cell);
    }
  }
}

void GB_Cloud::CleanIfAround(ContainerGrid* cell) {
  if (cell && cell->cloud) Blow(cell);
}

void GB_Cloud::Blow(ContainerGrid* cell) {
  for (ContainerGrid* n : GB->GetEightNaighbours(cell)) {
    if (n->cloud) n->cloudStop = true;
  }
  // A neighbour blown just before may have stopped this cell, so its own flag goes together with
  // the cloud.
  cell->cloudStop = false;
  cell->cloud = false;
  DailyQuest(kClearedQuest);
  // The puffs drifting off (CloudLayer.Hide) come with the cloud's own art.
  if (cell->cloudOb) engine::Objects::Destroy(cell->cloudOb.Get());
  cell->cloudOb = nullptr;
}

bool GB_Cloud::GetCloudCluster(ContainerGrid* cell) {
  currentCloudCluster = ElementAreas::Cluster8(
      *GB, cell, [](const ContainerGrid& c) { return c.cloud; }, [](const ContainerGrid& c) { return c.cloudStop; },
      &clusterIsStopped);
  // Stopping the whole group keeps the scan in SpreadAllClouds from gathering it again from
  // another of its cells.
  if (clusterIsStopped) {
    for (ContainerGrid* c : currentCloudCluster) c->cloudStop = true;
  }
  return clusterIsStopped;
}

bool GB_Cloud::SpreadAllClouds() {
  if (!GB) return false;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      ContainerGrid* cell = GB->ContainerGrids().at(x, z).Get();
      if (!cell || !cell->cloud || cell->cloudStop) continue;
      currentCloudCluster.clear();
      clusterIsStopped = false;
      if (GetCloudCluster(cell)) continue;
      bool grown = false;
      // Members are drawn in random order until one finds a cell to cover. The rest are still
      // drained, because an unflagged member would let the scan start the same group again and
      // grow it twice. In a group of four whose first draw is boxed in, the second may grow and
      // the last two are only flagged.
      while (!currentCloudCluster.empty()) {
        size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(currentCloudCluster.size())));
        ContainerGrid* member = currentCloudCluster[i];
        currentCloudCluster.erase(currentCloudCluster.begin() + static_cast<std::ptrdiff_t>(i));
        member->cloudStop = true;
        if (!grown) grown = SpreadCloud(member);
      }
    }
  }
  // Lowers the flags set by play as well as those set by this pass, so a hit holds a group back
  // for one pass only.
  GB->ContainerGrids().ForEach([](const engine::Ref<ContainerGrid>& c) {
    if (c) c->cloudStop = false;
  });
  return false;
}

bool GB_Cloud::SpreadCloud(ContainerGrid* cell) {
  if (!GB || !cell) return false;
  // Neighbours are drawn without replacement, so the loop ends after each has been tried once. A
  // cell without a piece can be covered, since only a piece's kind is tested against BlocksCloud.
  std::vector<ContainerGrid*> around = GB->GetEightNaighbours(cell);
  while (!around.empty()) {
    size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(around.size())));
    ContainerGrid* n = around[i];
    around.erase(around.begin() + static_cast<std::ptrdiff_t>(i));
    if (n->cloud || n->Water || n->Goo) continue;
    const BallManager* piece = n->GetBall();
    if (piece && BlocksCloud(piece->CurBallType)) continue;
    Cover(n);
    return true;
  }
  return false;
}

void GB_Cloud::Vanish(ContainerGrid* cell) {
  if (!cell) return;
  cell->GooStop = cell->cloudStop = cell->cloud = false;
  if (cell->cloudOb) engine::Objects::Destroy(cell->cloudOb.Get());
  cell->cloudOb = nullptr;
}

void GB_Cloud::Cover(ContainerGrid* cell) {
  cell->cloud = true;
  // The growth scan may still reach this cell in the same pass; the flag keeps the new cloud from
  // starting a growth of its own.
  cell->cloudStop = true;
  RefGOManager* refs = Refs();
  cell->cloudOb = MakeArt(cell, refs ? refs->cloudPrefab : std::string());
}

bool GB_Cloud::SpreadAfterTurn() {
  SpreadAllClouds();
  return false;
}

void GB_Cloud::OnLinePassesEmpty(ContainerGrid* cell) {
  if (cell && cell->cloud) CleanIfAround(cell);
}

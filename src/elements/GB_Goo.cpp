/*
 * Runs the grass layer: laying it, wearing it down, spreading it and drawing the bridges between
 * diagonal patches. A hit goes to RemoveGoo, which takes one hit point and raises GooStop over the
 * whole connected patch. SpreadGoo later numbers the patches, lets each one without a stop grow by
 * one cell, lowers the stops and redraws the bridges. The cell holds the rules' state (Goo, GooHP,
 * GooStop), while patch numbers and bridge flags sit on the GooLayer of its art, which can be
 * missing, so access goes through ArtOf.
 */
#include "elements/GB_Goo.h"

#include <algorithm>
#include <cstdlib>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "elements/ElementAreas.h"
#include "elements/GooLayer.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"
#include "board/TileData.h"

namespace {

// Kinds grass never grows under.
bool BlocksGrass(PlayerType t) {
  switch (t) {
    case PlayerType::Box:
    case PlayerType::Tube:
    case PlayerType::OneSideBlock:
    case PlayerType::Beehive:
    case PlayerType::Oven:
    case PlayerType::Jam:
    case PlayerType::Log:
    case PlayerType::PaintBall: return true;
    default: return false;
  }
}

}  // namespace

GooLayer* GB_Goo::ArtOf(const ContainerGrid* cell) {
  return cell && cell->Goo_GO ? cell->Goo_GO->GetComponent<GooLayer>() : nullptr;
}

engine::GameObject* GB_Goo::MakeGrassArt(ContainerGrid* cell) {
  RefGOManager* refs = Refs();
  engine::GameObject* art = MakeArt(cell, refs ? refs->GooPrefab : std::string());
  if (!art) return nullptr;
  // ArtOf looks for this component, so art made from a template without one gets it here;
  // otherwise patch numbers and bridges would have nowhere to live.
  if (!art->GetComponent<GooLayer>()) art->AddComponent<GooLayer>();
  cell->Goo_GO = art;
  return art;
}

void GB_Goo::AddArt(int x, int z, engine::GameObject* cellObject, PlayerType layerKind) {
  ContainerGrid* cell = CellOf(cellObject);
  if (!cell) return;
  // The reset comes before the kind test, so a cell given another layer ends up without grass.
  cell->GooHP = 0;
  cell->Goo = false;
  if (layerKind != PlayerType::Grass) return;
  cell->Goo = true;
  cell->GooHP = kHits;
  engine::Ref<ContainerGrid> ref = cell;
  // The cell counts as grass at once but its art comes 0.1 to 0.5 s later. By then the cell may be
  // gone or its grass cleared, which is why both are tested again.
  engine::Scheduler::After(engine::Random::Range(0.1f, 0.5f), [this, ref, x, z] {
    if (!ref || !ref->Goo) return;
    MakeGrassArt(ref.Get());
    const TileData* tile = LayerTile(x, z);
    ref->waterTileValue = tile ? tile->TileWaterValue : 0;
    if (ref->waterTileValue == kHayValue) {
      // Hay is grass that starts no patch of its own in SpreadGoo; hits wear it down like other
      // grass.
      ref->NoneSpreadGoo = true;
      if (GooLayer* art = ArtOf(ref.Get())) art->ChangeToHay();
    }
  }, this, {.name = {}, .repeatEvery = 0, .unscaled = true});
}

void GB_Goo::OnBoardSettled() { SetGrassBridges(); }

void GB_Goo::OnCellCleared(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  RemoveGoo(position, cell);
}

void GB_Goo::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  if (cell) RemoveGoo(position, cell);
}

void GB_Goo::RemoveGoo(engine::Vector3 /*position*/, ContainerGrid* cell) {
  // Cells without grass have no hit points and leave here, so hits can be passed on without
  // testing the cell first.
  if (!cell || cell->GooHP <= 0 || !GB) return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGrassEvent(engine::Random::Range(0, 5));
  // Set before the flood below, which skips stopped cells and so does not come back to this one.
  cell->GooStop = true;
  StopGooForNeighbor(cell);
  cell->GooHP -= 1;
  ShakeCell(cell);
  GooLayer* art = ArtOf(cell);
  // The lower turf keeps its size: shrunk, it would hide under the piece and the grass left
  // could not be seen.
  if (art && art->layers) art->layers->SetActive(false);
  // The grass effect (FXManager.Goo) comes with its effect template.
  if (cell->GooHP > 0) return;
  // Reached only when the last hit point is gone; a cell with grass left has returned above.
  for (ContainerGrid* n : GB->GetEightNaighbours(cell)) CheckBridgesForCell(n);
  cell->Goo = false;
  if (cell->Goo_GO) engine::Objects::Destroy(cell->Goo_GO.Get());
  cell->Goo_GO = nullptr;
  if (BoardGoals* goals = BoardGoals::Current()) goals->Lower(GoalId::Goo);
}

// Flood fill with a stack over all eight directions. Each grass cell is flagged as it is pushed,
// so it is pushed once and the loop ends. The whole connected patch is stopped, not just the cells
// touching the hit one.
void GB_Goo::StopGooForNeighbor(ContainerGrid* cell) {
  std::vector<ContainerGrid*> todo{cell};
  while (!todo.empty()) {
    ContainerGrid* from = todo.back();
    todo.pop_back();
    for (int x = 0; x < GB->GridXSize(); ++x) {
      for (int z = 0; z < GB->GridZSize(); ++z) {
        ContainerGrid* c = GB->ContainerGrids().at(x, z).Get();
        if (!c || c == from || !c->Goo || c->GooStop) continue;
        if (std::abs(x - from->GridX) > 1 || std::abs(z - from->GridZ) > 1) continue;
        c->GooStop = true;
        todo.push_back(c);
      }
    }
  }
}

std::vector<ContainerGrid*> GB_Goo::GetAllAdjacentGoo(ContainerGrid* cell, int identity,
                                                      std::vector<ContainerGrid*> list) {
  for (ContainerGrid* c : ElementAreas::Cluster8(*GB, cell, [](const ContainerGrid& g) { return g.Goo; })) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  }
  // The number is stored on the art, so a cell whose art has not arrived is in the list but
  // carries no number.
  for (ContainerGrid* c : list) {
    if (GooLayer* art = ArtOf(c)) art->groupIdentity = identity;
  }
  return list;
}

bool GB_Goo::CanCellSpreadGrass(const ContainerGrid* from, const ContainerGrid* to) const {
  // Distance 1 means a shared side, so grass does not spread diagonally even though patches
  // connect that way.
  if (!from || !to || from == to || DisanceBetweenTwoCells(from, to) != 1) return false;
  if (to->staticCell || to->Water || to->Goo || to->IceLayers > 0 || to->switchLayer || to->cloud) return false;
  const BallManager* piece = to->GetBall();
  // An empty cell is refused too: grass needs a piece standing there.
  return piece && !BlocksGrass(piece->CurBallType);
}

int GB_Goo::DisanceBetweenTwoCells(const ContainerGrid* a, const ContainerGrid* b) {
  // Steps along x plus steps along z: (1, 1) to (2, 2) is 2, not 1.
  return std::abs(a->GridX - b->GridX) + std::abs(a->GridZ - b->GridZ);
}

void GB_Goo::Grow(ContainerGrid* cell) {
  cell->Goo = true;
  cell->GooHP = kHits;
  // Kept in Goo_GO like the layout's grass, so that later hits and bridges find it.
  MakeGrassArt(cell);
}

// Works in three steps: wipe the numbers of the last pass, gather and number the patches, then
// grow them in that order. A grown cell is not added to grassGroups, so nothing spreads from it in
// the same pass. Returns whether any patch grew.
bool GB_Goo::SpreadGoo() {
  if (!GB) return false;
  for (auto& group : grassGroups) {
    for (ContainerGrid* c : group) {
      if (GooLayer* art = ArtOf(c)) art->groupIdentity = 0;
    }
  }
  grassGroups.clear();
  int n = 0;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      ContainerGrid* c = GB->ContainerGrids().at(x, z).Get();
      GooLayer* art = ArtOf(c);
      // A cell whose art is still to come has no patch number yet: it starts one.
      if (!c || !c->Goo || c->NoneSpreadGoo || (art && art->groupIdentity != 0)) continue;
      bool known = false;
      // A cell without art cannot show its number, so the lists are searched as well; otherwise
      // its patch would be gathered twice.
      for (const auto& group : grassGroups) known = known || std::find(group.begin(), group.end(), c) != group.end();
      if (known) continue;
      grassGroups.push_back(GetAllAdjacentGoo(c, ++n, {}));
    }
  }
  auto identityOf = [](const ContainerGrid* c) {
    const GooLayer* art = ArtOf(c);
    return art ? art->groupIdentity : 0;
  };
  bool grew = false;
  for (size_t k = 0; k < grassGroups.size(); ++k) {
    std::vector<ContainerGrid*>& patch = grassGroups[k];
    // Patch k was numbered k + 1. A smaller number on its first cell means an earlier patch has
    // joined it: if patch 1 took in patch 3, that one now reads 1, which is below 3, and it does
    // not grow again. A first cell without art reads 0 and is passed over too.
    int self = static_cast<int>(k) + 1;
    if (patch.empty() || identityOf(patch.front()) < self) continue;
    if (std::any_of(patch.begin(), patch.end(), [](const ContainerGrid* c) { return c->GooStop; })) continue;
    std::vector<ContainerGrid*> candidates;
    for (ContainerGrid* c : patch) {
      for (ContainerGrid* s : GB->GetFourNaighbours(c)) {
        if (CanCellSpreadGrass(c, s) && std::find(candidates.begin(), candidates.end(), s) == candidates.end()) {
          candidates.push_back(s);
        }
      }
    }
    if (candidates.empty()) continue;
    // The random pick stands only if no other patch of two or more cells is found below; otherwise
    // the candidate nearest to one replaces it.
    ContainerGrid* target = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    int best = 99999;
    int merge = -1;
    // Grass grows towards other patches. With candidates (2, 0) and (0, 2) and another patch's
    // nearest cell at (5, 0), the distances are 3 and 7, so (2, 0) is taken. A distance of 1 means
    // that growing there joins the two patches, and it ends the search.
    for (ContainerGrid* cand : candidates) {
      for (size_t p = 0; p < grassGroups.size() && merge < 0; ++p) {
        const auto& other = grassGroups[p];
        if (other.size() < 2 || identityOf(other.front()) == identityOf(patch.front())) continue;
        for (ContainerGrid* c : other) {
          int d = DisanceBetweenTwoCells(cand, c);
          // Until a joining cell is found best stays above 1, so the candidate that sets merge is
          // also the target.
          if (d < best) {
            best = d;
            target = cand;
          }
          if (d == 1) {
            merge = static_cast<int>(p);
            break;
          }
        }
      }
      if (merge >= 0) break;
    }
    Grow(target);
    grew = true;
    if (merge >= 0) {
      int own = identityOf(patch.front());
      // The joined patch takes this one's number, so the two are no longer drawn towards each
      // other, and a later turn in the loop skips it.
      for (ContainerGrid* c : grassGroups[static_cast<size_t>(merge)]) {
        if (GooLayer* art = ArtOf(c)) art->groupIdentity = own;
      }
    }
  }
  // Stops last for one pass; hits in the next turn set them anew.
  GB->ContainerGrids().ForEach([](const engine::Ref<ContainerGrid>& c) {
    if (c) c->GooStop = false;
  });
  SetGrassBridges();
  return grew;
}

// ---------------------------------------------------------------- bridges

namespace {
// One corner of a cell: the step to the diagonal neighbour, the bridge art and flag on this cell,
// and the flag of the opposite corner, which is how the neighbour sees the same bridge.
struct Diagonal {
  int dx, dz;
  engine::Ref<engine::GameObject> GooLayer::*bridge;
  bool GooLayer::*flag;
  bool GooLayer::*partnerFlag;
};
// Top-left, top-right, bottom-left, bottom-right.
const Diagonal kDiagonals[] = {
    {-1, 1, &GooLayer::topLeftBridge, &GooLayer::isTopLeftBridge, &GooLayer::isBottomRightBridge},
    {1, 1, &GooLayer::topRightBridge, &GooLayer::isTopRightBridge, &GooLayer::isBottomLeftBridge},
    {-1, -1, &GooLayer::bottomLeftBridge, &GooLayer::isBottomLeftBridge, &GooLayer::isTopRightBridge},
    {1, -1, &GooLayer::bottomRightBridge, &GooLayer::isBottomRightBridge, &GooLayer::isTopLeftBridge},
};
}  // namespace

void GB_Goo::Bridges(ContainerGrid* cell, bool hide) {
  GooLayer* art = ArtOf(cell);
  if (!cell || !cell->Goo || !art) return;
  auto grass = [this](int x, int z) {
    const ContainerGrid* c = GB->ContainerGrids().Get(x, z).Get();
    return c && c->Goo;
  };
  for (const Diagonal& d : kDiagonals) {
    // A raised flag means the corner is already bridged, perhaps from the other cell, so a pair of
    // cells shows one bridge and not two.
    if (art->*d.flag) continue;
    int x = cell->GridX, z = cell->GridZ;
    // With the diagonal cell on the board, the two side cells tested next are on it as well.
    if (!GB->ContainerGrids().Contains(x + d.dx, z + d.dz)) continue;
    // A bridge joins two grass cells that touch only at a corner. Grass at (2, 2) and (3, 3) with
    // none at (3, 2) and (2, 3) gets one; grass on either side cell already closes the gap.
    bool holds = grass(x + d.dx, z + d.dz) && !grass(x + d.dx, z) && !grass(x, z + d.dz);
    if (holds) {
      if (art->*d.bridge) (art->*d.bridge)->SetActive(true);
      art->*d.flag = true;
      if (GooLayer* partner = ArtOf(GB->ContainerGrids().at(x + d.dx, z + d.dz).Get())) partner->*d.partnerFlag = true;
    } else if (hide && art->*d.bridge) {
      (art->*d.bridge)->SetActive(false);
    }
  }
}

void GB_Goo::SetGrassBridges() {
  // All flags are cleared before any bridge is drawn. Bridges raises flags on partner cells
  // further on in the scan, and clearing cell by cell in the same loop would wipe them and draw
  // those bridges twice.
  GB->ContainerGrids().ForEach([](const engine::Ref<ContainerGrid>& c) {
    GooLayer* art = c && c->Goo ? ArtOf(c.Get()) : nullptr;
    if (!art) return;
    for (const Diagonal& d : kDiagonals) {
      art->*d.flag = false;
      if (art->*d.bridge) (art->*d.bridge)->SetActive(false);
    }
  });
  for (int x = 0; x < GB->GridXSize(); ++x) {
    // Nothing needs hiding here, as the pass above has switched the bridges off.
    for (int z = 0; z < GB->GridZSize(); ++z) Bridges(GB->ContainerGrids().at(x, z).Get(), false);
  }
}

void GB_Goo::CheckBridgesForCell(ContainerGrid* cell) { Bridges(cell, true); }

bool GB_Goo::HoldsFlyingTarget(const ContainerGrid& cell) const { return cell.Goo && cell.GooHP > 0; }

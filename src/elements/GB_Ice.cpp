/*
 * Puts ice over a board cell and wears it off. AddArt fills the cell's count and art, and the
 * callbacks for a cleared cell and a survived hit both end in RemoveIce, which works on that same
 * cell state. The count decides what happens; the art follows it.
 */
#include "elements/GB_Ice.h"

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "elements/IceLayer.h"
#include "engine/core/Objects.h"
#include "board/BoardGoals.h"

void GB_Ice::AddArt(int /*x*/, int /*z*/, engine::GameObject* cellObject, PlayerType layerKind) {
  ContainerGrid* cell = CellOf(cellObject);
  if (layerKind != PlayerType::Ice || !cell) return;
  // The count is set before the art is made, so a cell whose art could not be made still holds its
  // ice and still counts down.
  cell->IceLayers = kLayers;
  RefGOManager* refs = Refs();
  if (engine::GameObject* art = MakeArt(cell, refs ? refs->icePrefab : std::string(), kArtScale)) {
    IceLayer* layer = art->GetComponent<IceLayer>();
    if (!layer) layer = art->AddComponent<IceLayer>();
    layer->Show(kLayers);
    cell->Ice_GO.push_back(art);
    cell->IceLayer = art;
  }
}

void GB_Ice::OnCellCleared(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  RemoveIce(position, cell);
}

void GB_Ice::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  if (cell) RemoveIce(position, cell);
}

// Three calls take a fresh cell through 2, 1 and 0. The third one gets past the later return,
// drops the art and lowers the goal; a fourth leaves at the first check.
void GB_Ice::RemoveIce(engine::Vector3 /*position*/, ContainerGrid* cell) {
  if (!cell || cell->IceLayers <= 0) return;
  cell->IceLayers -= 1;
  if (IceLayer* layer = cell->IceLayer ? cell->IceLayer->GetComponent<IceLayer>() : nullptr) layer->Show(cell->IceLayers);
  ShakeCell(cell);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayIce();
  // The ice effect (FXManager.Ice) comes with the effect templates of ice.
  if (cell->IceLayers > 0) return;
  if (!cell->Ice_GO.empty() && cell->Ice_GO.front()) engine::Objects::Destroy(cell->Ice_GO.front().Get());
  if (!cell->Ice_GO.empty()) cell->Ice_GO.erase(cell->Ice_GO.begin());
  cell->IceLayer = nullptr;
  if (BoardGoals* goals = BoardGoals::Current()) goals->Lower(GoalId::Ices);
}

bool GB_Ice::HoldsFlyingTarget(const ContainerGrid& cell) const { return cell.IceLayers > 0; }

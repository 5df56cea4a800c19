/*
 * Lights switches when their cells are cleared, hit or used to start a rocket, and breaks a group
 * once its switches are all lit. Lighting a switch saves its group number, and the end-of-turn
 * phase checks just the saved groups. A cell counts as a switch while its switchLayer is set, so
 * breaking a group ends its part in the rules by clearing that field.
 */
#include "elements/GB_Switch.h"

#include <algorithm>
#include <string>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "elements/ElementAreas.h"
#include "elements/SwitchLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "board/BoardGoals.h"
#include "board/TileData.h"

void GB_Switch::AddArt(int x, int z, engine::GameObject* cellObject, PlayerType layerKind) {
  // Runs before the checks, for any layer kind, so groups saved earlier do not carry over into a
  // newly built layout.
  switchesgroupesLitSaved.clear();
  ContainerGrid* cell = CellOf(cellObject);
  if (layerKind != PlayerType::Switch || !cell) return;
  RefGOManager* refs = Refs();
  engine::GameObject* art = MakeArt(cell, refs ? refs->switchPrefab : std::string(), kArtScale);
  const TileData* tile = LayerTile(x, z);
  // For a switch cell this field holds the group number; without tile data the group is 0.
  cell->waterTileValue = tile ? tile->TileWaterValue : 0;
  cell->isSwitchedOn = false;
  // Without art switchLayer is not set here, so the cell does not take part as a switch.
  if (!art) return;
  SwitchLayer* layer = art->GetComponent<SwitchLayer>();
  if (!layer) layer = art->AddComponent<SwitchLayer>();
  layer->Show(false);
  cell->switchLayer = art;
  cell->Switch_GO = art;
}

void GB_Switch::OnCellCleared(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 /*position*/) {
  SwitchOnOff(cell);
}

void GB_Switch::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 /*position*/) {
  if (cell) SwitchOnOff(cell);
}

bool GB_Switch::RunPhase(int /*index*/, int /*version*/) { return CheckSavedGroups(); }

void GB_Switch::SwitchOnOff(ContainerGrid* cell) {
  // A switch goes on once and is not turned off here; further hits on a lit one cause no shake,
  // sound or saved group.
  if (!cell || !cell->switchLayer || cell->isSwitchedOn) return;
  if (SwitchLayer* layer = cell->switchLayer->GetComponent<SwitchLayer>()) layer->Show(true);
  cell->isSwitchedOn = true;
  ShakeCell(cell);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlaySwitchToggleEvent();
  int group = cell->waterTileValue;
  if (std::find(switchesgroupesLitSaved.begin(), switchesgroupesLitSaved.end(), group) ==
      switchesgroupesLitSaved.end()) {
    switchesgroupesLitSaved.push_back(group);
  }
}

std::vector<ContainerGrid*> GB_Switch::GroupCells(int group) const {
  std::vector<ContainerGrid*> cells;
  if (!GB) return cells;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      ContainerGrid* c = GB->ContainerGrids().at(x, z).Get();
      if (c && c->switchLayer && c->waterTileValue == group) cells.push_back(c);
    }
  }
  return cells;
}

// A group with no switches also counts as lit. Saved groups come from a cell that had a switch
// when it was lit.
bool GB_Switch::CheckSwitchGroupIsAllLit(int group) const {
  for (const ContainerGrid* c : GroupCells(group)) {
    if (!c->isSwitchedOn) return false;
  }
  return true;
}

int GB_Switch::GetGroupCount(int group) const { return static_cast<int>(GroupCells(group).size()); }

bool GB_Switch::CheckSavedGroups() {
  bool broke = false;
  for (int group : switchesgroupesLitSaved) {
    if (!CheckSwitchGroupIsAllLit(group)) continue;
    engine::Log::Info("Lit Group Complete index " + std::to_string(group));
    if (BoardGoals* goals = BoardGoals::Current()) {
      // The count must be taken before the group is destroyed, because GroupCells finds none of
      // its cells afterwards. A group of 4 lowers the goal by 4.
      goals->Lower(GoalId::Switch, GetGroupCount(group));
      goals->Refresh();
    }
    DestroyCompleteSwitchGroup(group);
    broke = true;
  }
  // A group is looked at again only once another of its switches lights.
  switchesgroupesLitSaved.clear();
  return Finish(broke, 0, kBreakDone);
}

void GB_Switch::DestroyCompleteSwitchGroup(int group) {
  std::vector<ContainerGrid*> cells = GroupCells(group);
  FMODAudioManager* audio = FMODAudioManager::Instance();
  for (size_t i = 0; i < cells.size(); ++i) {
    // The break effect (FXManager.Switch) comes with its effect template.
    if (audio) audio->PlaySwitchBreakEvent();
    // Runs once per switch, so a group of 4 counts four times towards the quest.
    DailyQuest(kBrokenQuest);
  }
  std::vector<BallManager*> hits = ElementAreas::AreaPieces(*GB, cells, {});
  for (ContainerGrid* c : cells) {
    // The art stays for another 0.2 s, but the cell lets go of it now, before the hits below are
    // dealt.
    if (c->Switch_GO) engine::Objects::Destroy(c->Switch_GO.Get(), kArtGone);
    c->Switch_GO = nullptr;
    c->switchLayer = nullptr;
  }
  for (BallManager* piece : hits) {
    // Pieces already due to go are not hit a second time, and walls are left alone.
    if (piece->willBeBlast || piece->CurBallType == PlayerType::Wall) continue;
    GB->Blast()->DamageBall(piece, 0, false, 1);
  }
}

// A lit switch is no longer a target, even while it waits for the rest of its group.
bool GB_Switch::HoldsFlyingTarget(const ContainerGrid& cell) const { return cell.switchLayer && !cell.isSwitchedOn; }

void GB_Switch::OnRocketStart(ContainerGrid* cell) {
  if (cell && cell->switchLayer) SwitchOnOff(cell);
}

#include "elements/GB_Switch.h"

#include "board/GameBoardManager.h"

void GB_Switch::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Switch::OnCellCleared(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 /*position*/) {
  SwitchOnOff(cell);
}

void GB_Switch::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 /*position*/) {
  if (cell) SwitchOnOff(cell);
}

bool GB_Switch::RunPhase(int /*index*/, int /*version*/) { return CheckSavedGroups(); }

void GB_Switch::SwitchOnOff(ContainerGrid* /*cell*/) {}
bool GB_Switch::CheckSavedGroups() { return NothingToDo(0); }

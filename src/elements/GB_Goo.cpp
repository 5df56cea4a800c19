#include "elements/GB_Goo.h"

#include "board/GameBoardManager.h"

void GB_Goo::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Goo::OnBoardSettled() { SetGrassBridges(); }

void GB_Goo::OnCellCleared(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  RemoveGoo(position, cell);
}

void GB_Goo::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  if (cell) RemoveGoo(position, cell);
}

void GB_Goo::SetGrassBridges() {}
void GB_Goo::RemoveGoo(engine::Vector3 /*position*/, ContainerGrid* /*cell*/) {}
bool GB_Goo::SpreadGoo() { return false; }

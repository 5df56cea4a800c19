#include "elements/GB_Ice.h"

#include "board/GameBoardManager.h"

void GB_Ice::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Ice::OnCellCleared(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  RemoveIce(position, cell);
}

void GB_Ice::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* cell, engine::Vector3 position) {
  if (cell) RemoveIce(position, cell);
}

void GB_Ice::RemoveIce(engine::Vector3 /*position*/, ContainerGrid* /*cell*/) {}

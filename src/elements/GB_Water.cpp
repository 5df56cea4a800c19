#include "elements/GB_Water.h"

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"

void GB_Water::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Water::OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 /*position*/) {
  DigWater(cell, piece);
}

void GB_Water::OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 /*position*/) {
  if (cell && !cell->staticCell) DigWater(cell, piece);
}

void GB_Water::DigWater(ContainerGrid* /*cell*/, BallManager* /*piece*/) {}

#include "elements/GB_Cloud.h"

#include "board/GameBoardManager.h"

void GB_Cloud::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Cloud::OnCellCleared(BallManager* piece, ContainerGrid* /*cell*/, engine::Vector3 /*position*/) {
  CleanIfAround(piece);
}

void GB_Cloud::OnHitSurvived(BallManager* piece, ContainerGrid* /*cell*/, engine::Vector3 /*position*/) {
  CleanIfAround(piece);
}

void GB_Cloud::CleanIfAround(BallManager* /*piece*/) {}
void GB_Cloud::CleanIfAround(ContainerGrid* /*cell*/) {}
bool GB_Cloud::SpreadAllClouds() { return false; }

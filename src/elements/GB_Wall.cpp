#include "elements/GB_Wall.h"

#include "board/GameBoardManager.h"

void GB_Wall::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Wall::OnBoardBuilt() {
  AddWalls();
  SetWallsBorders();
}

void GB_Wall::AddWalls() {}
void GB_Wall::SetWallsBorders() {}

/*
 * Flags the cells that hold wall pieces and tells each wall's look which of its neighbours are
 * walls. The flags are set cell by cell in AddArt, and the looks are worked out in OnBoardBuilt,
 * because a look needs the flags of cells on all sides.
 */
#include "elements/GB_Wall.h"

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "elements/NewWall.h"

void GB_Wall::InitializeBall(BallManager* piece, bool /*isStart*/) {
  if (piece && !piece->GetComponent<NewWall>()) piece->gameObject()->AddComponent<NewWall>();
}

void GB_Wall::AddArt(int /*x*/, int /*z*/, engine::GameObject* cell, PlayerType /*layerKind*/) {
  ContainerGrid* grid = cell ? cell->GetComponent<ContainerGrid>() : nullptr;
  BallManager* piece = grid ? grid->GetBall() : nullptr;
  // The piece on the cell decides, not the layer kind passed in.
  if (piece && piece->CurBallType == PlayerType::Wall) grid->wall = true;
}

void GB_Wall::OnBoardBuilt() {
  AddWalls();
  SetWallsBorders();
}

void GB_Wall::AddWalls() {}

void GB_Wall::SetWallsBorders() {
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      ContainerGrid* cell = GB->ContainerGrids().at(x, z).Get();
      BallManager* piece = cell && cell->wall ? cell->GetBall() : nullptr;
      NewWall* look = piece ? piece->GetComponent<NewWall>() : nullptr;
      if (!look) continue;
      SetWallFlags(cell, look);
      // Must follow SetWallFlags, which fills the neighbour flags for this look.
      look->SetWalls();
    }
  }
}

void GB_Wall::SetWallFlags(ContainerGrid* cell, NewWall* look) {
  if (!GB || !cell || !look) return;
  auto wallAt = [this, cell](int dx, int dz) {
    const ContainerGrid* n = GB->ContainerGrids().Get(cell->GridX + dx, cell->GridZ + dz).Get();
    return n && n->wall;
  };
  // Reset first, so that running this again does not add to the old count.
  look->fourNaighboursWallCount = 0;
  struct Side {
    int dx, dz;
    bool NewWall::*flag;
  };
  // Only the four sides are counted; the corners below just set flags. A wall at (2,3) with walls
  // at (1,3), (2,4) and (3,4) gets left, top and top right, and a count of 2.
  for (const Side& s : {Side{-1, 0, &NewWall::leftWall}, Side{1, 0, &NewWall::rightWall},
                        Side{0, -1, &NewWall::bottomWall}, Side{0, 1, &NewWall::topWall}}) {
    look->*s.flag = wallAt(s.dx, s.dz);
    if (look->*s.flag) ++look->fourNaighboursWallCount;
  }
  look->topLeftWall = wallAt(-1, 1);
  look->topRightWall = wallAt(1, 1);
  look->bottomLeftWall = wallAt(-1, -1);
  look->bottomRightWall = wallAt(1, -1);
}

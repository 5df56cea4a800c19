/*
 * Changes slots through the grid's counting access but checks them with Read, so a take that finds
 * another piece leaves the write count alone.
 */
#include "board/PieceGrid.h"

void PieceGrid::Place(int x, int z, BallManager* piece) { cells_.at(x, z) = piece; }

void PieceGrid::Take(int x, int z) { cells_.at(x, z) = nullptr; }

void PieceGrid::TakeIfHolds(const BallManager* piece) {
  if (!piece) return;
  int x = piece->GridX, z = piece->GridZ;
  if (cells_.Contains(x, z) && cells_.Read(x, z).Get() == piece) cells_.at(x, z) = nullptr;
}

void PieceGrid::Move(BallManager* piece, int x, int z) {
  // GridX and GridZ must still name the old slot here; this method does not update them.
  TakeIfHolds(piece);
  cells_.at(x, z) = piece;
}

#pragma once

#include <cstdint>
#include <span>

#include "board/BallManager.h"
#include "board/Grid2D.h"
#include "engine/core/Ref.h"

// The board's pieces by cell. Anyone reads a slot; a slot changes only by place, move or take,
// so a search for those names finds every change of the board's layout.
class PieceGrid {
 public:
  using Slot = engine::Ref<BallManager>;

  void Allocate(int width, int height) { cells_.Allocate(width, height); }
  int width() const { return cells_.width(); }
  int height() const { return cells_.height(); }
  bool Contains(int x, int z) const { return cells_.Contains(x, z); }

  const Slot& at(int x, int z) const { return cells_.at(x, z); }
  const Slot& Read(int x, int z) const { return cells_.Read(x, z); }
  std::span<const Slot> Column(int x) const { return cells_.Column(x); }
  // The slot, or an empty one for a point off the grid.
  Slot Get(int x, int z) const { return cells_.Get(x, z); }
  // Counts the changes of any slot (see Grid2D::writes).
  uint64_t writes() const { return cells_.writes(); }
  template <class Fn>
  void ForEach(Fn&& fn) const {
    cells_.ForEach(fn);
  }

  // Puts piece in slot (x, z), whatever stood there.
  void Place(int x, int z, BallManager* piece);
  // Empties slot (x, z).
  void Take(int x, int z);
  // Empties the slot at the piece's grid position while it still holds that piece.
  void TakeIfHolds(const BallManager* piece);
  // Takes the piece from its slot (while it holds it) and places it at (x, z).
  void Move(BallManager* piece, int x, int z);

 private:
  Grid2D<Slot> cells_;
};

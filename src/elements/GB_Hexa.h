#pragma once

#include "elements/GB_Element.h"

// Clovers: pieces that, once they land, clear the pieces of their colour at the end of the turn.
class GB_Hexa : public GB_Element {
 public:
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnLanded(BallManager* piece, int z) override;
  bool RunPhase(int index, int version) override;

  // Colour from the layout tile, or a random one for a refill.
  void InitializeHexaBall(BallManager* piece, bool isStart);
  // A piece has landed in its cell.
  virtual void BallDropped(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllDroppedHexa();
};

#pragma once

#include "elements/GB_Element.h"

// Clovers: blast the pieces of their colour when they land.
class GB_Hexa : public GB_Element {
 public:
  void InitializeBall(BallManager* piece, bool isStart) override;

  // Colour from the layout tile, or a random one for a refill.
  void InitializeHexaBall(BallManager* piece, bool isStart);
  // A piece has landed in its cell.
  virtual void BallDropped(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllDroppedHexa();
};

#pragma once

#include "elements/GB_Element.h"

// One-side blocks: pieces broken only by a removal or hit on their open side.
class GB_OneSideBlock : public GB_Element {
 public:
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // Takes the open side from the piece's layout tile.
  void InitializeOneSideBlock(BallManager* piece);
  // Breaks the block when the source was on its open side.
  virtual void RemoveBoxes(BallManager* piece, BallManager* source);
};

#pragma once

#include "elements/GB_Element.h"

// Ovens: 2 x 2 blocks that give bread when hit; an empty oven goes at the end of the turn.
class GB_Oven : public GB_Element {
 public:
  void OnBoardBuilt() override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // Groups the oven pieces of the layout into blocks.
  void InitializeOvensOnBoard();
  // One bread from the oven.
  virtual void GiveBread(BallManager* piece);
  // End-of-turn phase.
  virtual bool DestroyAllEmptyOvens();
};

#pragma once

#include "elements/GB_Element.h"

// Boxes: obstacles broken by neighbouring removals and hits.
class GB_Box : public GB_Element {
 public:
  void OnHit(BallManager* piece) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One layer off the box; the last one removes it.
  virtual void RemoveBoxes(BallManager* piece);
};

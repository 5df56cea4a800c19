#pragma once

#include "elements/GB_Element.h"

// Tubes: weak walls of three hits that pieces fall through.
class GB_WeakWall : public GB_Element {
 public:
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One hit on the tube.
  virtual void DamegeWall(BallManager* piece);
};

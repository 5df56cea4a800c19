#pragma once

#include "elements/GB_Element.h"

// Fossil chicks (dull chicks): layers broken by hits and by removals next to them.
class GB_Fossiel : public GB_Element {
 public:
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One layer off the fossil.
  virtual void BreakFossiel(BallManager* piece);
};

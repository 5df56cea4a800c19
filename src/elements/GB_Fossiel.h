#pragma once

#include "elements/GB_Element.h"

// Fossil chicks: layers broken by hits.
class GB_Fossiel : public GB_Element {
 public:
  void OnHit(BallManager* piece) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One layer off the fossil.
  virtual void BreakFossiel(BallManager* piece);
};

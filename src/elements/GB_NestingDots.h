#pragma once

#include "elements/GB_Element.h"

// Chicks in eggs: shells broken by hits, chicks that blast when free.
class GB_NestingDots : public GB_Element {
 public:
  void OnHit(BallManager* piece) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One shell off the egg.
  virtual void RemoveDot(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllReadyBombs();
};

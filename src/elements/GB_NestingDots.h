#pragma once

#include "elements/GB_Element.h"

// Chicks in eggs: shells broken by hits and by removals next to them; a chick out of its shell
// flies off at the end of the turn.
class GB_NestingDots : public GB_Element {
 public:
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // One shell off the egg.
  virtual void RemoveDot(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllReadyBombs();
};

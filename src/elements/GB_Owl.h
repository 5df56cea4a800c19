#pragma once

#include "elements/GB_Element.h"

// Owls: pieces that fly off when they land in the bottom row.
class GB_Owl : public GB_Element {
 public:
  // A hit removes the owl; the owl element says when one is ready to fly instead.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnLanded(BallManager* piece, int z) override;
  bool RunPhase(int index, int version) override;

  // A piece has landed in row z.
  virtual void ReachedPoint(BallManager* piece, int z);
  // End-of-turn phase.
  virtual bool BlastAllReadyOwls();
};

#pragma once

#include "elements/GB_Element.h"

// Owls: fly off when they reach the bottom.
class GB_Owl : public GB_Element {
 public:
  // A piece has landed in row z.
  virtual void ReachedPoint(BallManager* piece, int z);
  // End-of-turn phase.
  virtual bool BlastAllReadyOwls();
};

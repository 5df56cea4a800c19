#pragma once

#include "elements/GB_Element.h"

// Pearls: pieces collected when they reach the bottom row.
class GB_SIteam : public GB_Element {
 public:
  bool RunPhase(int index, int version) override;

  // End-of-turn phase.
  virtual bool CollectAllReadyPearls();
};

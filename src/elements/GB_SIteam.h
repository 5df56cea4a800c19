#pragma once

#include "elements/GB_Element.h"

// Pearls: collected when they reach the bottom row.
class GB_SIteam : public GB_Element {
 public:
  // End-of-turn phase.
  virtual bool CollectAllReadyPearls();
};

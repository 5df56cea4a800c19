#pragma once

#include "elements/GB_Element.h"

// Bulls: pieces that charge along their row or column at the end of the turn.
class GB_Bull : public GB_Element {
 public:
  bool RunPhase(int index, int version) override;

  // End-of-turn phase.
  virtual bool BlastAllBulls();
};

#pragma once

#include "elements/GB_Element.h"

// Bulls: charge along their row or column.
class GB_Bull : public GB_Element {
 public:
  // End-of-turn phase.
  virtual bool BlastAllBulls();
};

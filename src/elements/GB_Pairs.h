#pragma once

#include <vector>
#include "elements/GB_Element.h"

// Sheep: take a link's colour, walk along it, blast when two meet.
class GB_Pairs : public GB_Element {
 public:
  // Markers that preview where the sheep of a link will settle.
  std::vector<engine::Ref<engine::GameObject>> pairsPreviewList;

  // End-of-turn phase.
  virtual bool BlastAllConnectedPairs();
};

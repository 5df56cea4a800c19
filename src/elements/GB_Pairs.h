#pragma once

#include <vector>
#include "elements/GB_Element.h"

// Sheep: linkable pieces that take the link's colour, walk along it and go when two meet.
class GB_Pairs : public GB_Element {
 public:
  // Markers that preview where the sheep of a link will settle.
  std::vector<engine::Ref<engine::GameObject>> pairsPreviewList;

  // Without a coloured first piece the sheep waits in the registry's list for the link's colour.
  void OnSelected(BallManager* piece, BallManager* first) override;
  void OnUnselected(BallManager* piece) override;
  // A hit sheep loses the link's colour.
  void OnHitFeedback(BallManager* piece, bool settled) override;
  bool RunPhase(int index, int version) override;

  // End-of-turn phase.
  virtual bool BlastAllConnectedPairs();
};

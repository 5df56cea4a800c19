#pragma once

#include "elements/GB_Element.h"

// Beehives: static pieces that send honey to the goal when hit or when a piece next to them goes.
class GB_Beehive : public GB_Element {
 public:
  // Honey still flying to the goal; the board waits while above 0.
  float givingHoneyTime = 0;

  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One honey from the hive.
  virtual void GiveHoney(BallManager* piece);
};

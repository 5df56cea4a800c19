#pragma once

#include "elements/GB_Element.h"

// Boxes (both looks): pieces broken by hits and by removals next to them.
class GB_Box : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // A box of several layers shows one mark per layer from the start.
  void InitializeBall(BallManager* piece, bool isStart) override;
  // The clouds around go first, then the box takes the hit.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One layer off the box (no cool-down); the last one removes it.
  virtual void RemoveBoxes(BallManager* piece);
  // Layer look i shows while i < playerLayers.
  static void ShowLayers(BallManager* piece);
};

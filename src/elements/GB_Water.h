#pragma once

#include "elements/GB_Element.h"

class ContainerGrid;

// Water: the cell layer that spreads from wet cells into cleared ones.
class GB_Water : public GB_Element {
 public:
  // Water is spreading; the board waits.
  bool StopForWater = false;
  // Seconds the board keeps waiting for water; grows by 0.1 s per flooded cell.
  float waterTimer = 0;

  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;

  // Wet neighbours may flood the cell of a removed piece.
  virtual void DigWater(ContainerGrid* cell, BallManager* piece);
};

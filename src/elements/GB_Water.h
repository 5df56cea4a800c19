#pragma once

#include "elements/GB_Element.h"

class ContainerGrid;

// Water: the cell layer that floods cleared cells next to wet ones; the board waits while it
// spreads.
class GB_Water : public GB_Element {
 public:
  // Water is spreading; the board waits.
  bool StopForWater = false;
  // Seconds the board keeps waiting for water; grows by 0.1 s per flooded cell.
  float waterTimer = 0;

  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  // A static cell (a wall, a hive) never takes water from a survived hit.
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // Wet neighbours may flood the cell of a removed piece.
  virtual void DigWater(ContainerGrid* cell, BallManager* piece);
};

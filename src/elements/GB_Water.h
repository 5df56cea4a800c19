#pragma once

#include <cstdint>

#include "elements/GB_CellLayer.h"

// Water: a cell layer of wet cells; clearing a piece next to water floods its cell, and the board
// holds (the end-of-turn sequence, the win and loss test, version-1 gravity) while it runs.
class GB_Water : public GB_CellLayer {
 public:
  using GB_CellLayer::GB_CellLayer;
  bool HoldsBoard() const override { return StopForWater; }
  // A flood keeps the water spreading a little longer.
  void OnSpreadTo(ContainerGrid* /*cell*/) override { waterTimer += 0.1f; }
  // Each wet source found by a dig, and each flooded cell, lengthens the hold by this much...
  static constexpr float kStep = 0.1f;
  // ...up to this long after the last dig.
  static constexpr float kMaxHold = 1.f;
  // A wet neighbour's water reaches the dug cell this long after the dig.
  static constexpr double kFlowDelay = 0.1;

  // Water is spreading; the board waits.
  bool StopForWater = false;
  // Seconds the board keeps waiting for water; grows by 0.1 s per wet source and flooded cell.
  float waterTimer = 0;

  // A wet tile makes its cell wet at once; its art comes after a random 0.1 to 1 s.
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  // A static cell (a wall, a hive) never takes water from a survived hit.
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // Wet neighbours of the piece flood the dry cell it was cleared from; the hold's release is
  // re-armed at min(waterTimer, 1) s.
  virtual void DigWater(ContainerGrid* cell, BallManager* piece);

 private:
  // The pending release of the hold (0: none).
  uint64_t waterAnim_ = 0;
};

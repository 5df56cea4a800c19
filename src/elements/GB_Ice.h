#pragma once

#include "elements/GB_CellLayer.h"

// Ice: up to three layers over a cell, one broken by each removal or survived hit on it; the
// last one lowers the ice goal.
class GB_Ice : public GB_CellLayer {
 public:
  using GB_CellLayer::GB_CellLayer;
  // A cell with ice left on it.
  bool HoldsFlyingTarget(const ContainerGrid& cell) const override;
  static constexpr int kLayers = 3;
  static constexpr float kArtScale = 0.8f;

  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // One ice layer off the cell.
  virtual void RemoveIce(engine::Vector3 position, ContainerGrid* cell);
};

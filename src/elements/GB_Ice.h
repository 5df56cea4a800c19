#pragma once

#include "engine/math/Vector3.h"
#include "elements/GB_Element.h"

class ContainerGrid;

// Ice: up to three layers over a cell, one broken by each removal or survived hit on it.
class GB_Ice : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // One ice layer off the cell.
  virtual void RemoveIce(engine::Vector3 position, ContainerGrid* cell);
};

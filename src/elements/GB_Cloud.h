#pragma once

#include "elements/GB_Element.h"

class ContainerGrid;

// Clouds: a cell layer over the piece, cleared by play on or next to the cell and spreading after
// turns that leave them alone.
class GB_Cloud : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // Clears the clouds on and around the piece's cell.
  virtual void CleanIfAround(BallManager* piece);
  // Blows away the cloud of one covered cell (a rocket line over a cell nothing else clears).
  virtual void CleanIfAround(ContainerGrid* cell);
  // End-of-turn spread; true when a cloud spread.
  virtual bool SpreadAllClouds();
};

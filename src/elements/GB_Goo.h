#pragma once

#include "engine/math/Vector3.h"
#include "elements/GB_Element.h"

class ContainerGrid;

// Grass: a cell layer of two hits (then hay), with bridges between grassy neighbours, growing
// after turns that leave it alone.
class GB_Goo : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnBoardSettled() override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // Draws the bridges between neighbouring grass cells.
  void SetGrassBridges();
  // One hit on the cell's grass.
  virtual void RemoveGoo(engine::Vector3 position, ContainerGrid* cell);
  // End-of-turn spread; true when grass spread.
  virtual bool SpreadGoo();
};

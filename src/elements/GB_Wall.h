#pragma once

#include "elements/GB_Element.h"

class ContainerGrid;
class NewWall;

// Walls: the wall pieces of a layout (cells nothing enters or leaves) and the borders drawn
// around them.
class GB_Wall : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // A wall piece gets its look component.
  void InitializeBall(BallManager* piece, bool isStart) override;
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnBoardBuilt() override;

  // Marks the wall cells of the finished layout.
  void AddWalls();
  // Gives every wall piece its look from the wall cells around it.
  void SetWallsBorders();
  // Fills the look's neighbour flags from the cells around cell (outside the board is open).
  void SetWallFlags(ContainerGrid* cell, NewWall* look);
};

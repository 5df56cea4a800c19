#pragma once

#include "elements/GB_Element.h"

// Walls: the wall pieces of a layout (cells nothing enters or leaves) and the borders drawn
// around them.
class GB_Wall : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnBoardBuilt() override;

  // Marks the wall cells of the finished layout.
  void AddWalls();
  // Draws the borders around the wall cells.
  void SetWallsBorders();
};

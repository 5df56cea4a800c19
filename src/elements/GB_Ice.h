#pragma once

#include "engine/math/Vector3.h"
#include "elements/GB_Element.h"

class ContainerGrid;

// Ice: cell layers broken by removals on the cell.
class GB_Ice : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;

  // One ice layer off the cell.
  virtual void RemoveIce(engine::Vector3 position, ContainerGrid* cell);
};

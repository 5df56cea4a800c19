#pragma once

#include <string>

#include "elements/GB_Element.h"

class ContainerGrid;
class RefGOManager;
struct TileData;

// Base of the handlers whose element is a cell layer (ice, water, clouds, grass, switches):
// the layer's art on a cell and the shake every layer gives its cell when it is hit.
class GB_CellLayer : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // The cell shake of a hit layer: 0.14 s, strength 0.2, 10 kicks, randomness 90, fading.
  static void ShakeCell(ContainerGrid* cell);

 protected:
  // A clone of the layer template as a child of the cell, at the cell's position, scaled;
  // null when the scene has no such template.
  engine::GameObject* MakeArt(ContainerGrid* cell, const std::string& templateName, float scale = 1) const;
  // The cell-layer tile of (x, z), or null.
  const TileData* LayerTile(int x, int z) const;
  RefGOManager* Refs() const;
  static ContainerGrid* CellOf(engine::GameObject* cellObject);
};

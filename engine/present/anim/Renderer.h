#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/present/anim/Material.h"

namespace engine {

// What every drawn thing has: a material, a draw order, per-renderer shader values. Drawing
// itself happens elsewhere; these classes only keep the state. Switched on and off with the
// component's SetEnabled.
class Renderer : public Component {
 public:
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void SetMaterial(Material material) { material_ = std::move(material); }

  // The world box the drawing covers: the local box (localBounds) through the object's transform,
  // as an axis-aligned box. The window draws sprites and meshes one world unit across at scale 1.
  virtual Bounds bounds() const;
  // A unit cube about the object's origin; sprites are flat.
  virtual Bounds localBounds() const { return {{}, Vector3::One()}; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  // Values this renderer alone draws with, over its material.
  const Material& propertyBlock() const { return propertyBlock_; }
  void SetPropertyBlock(Material block) { propertyBlock_ = std::move(block); }

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;

 private:
  Material material_;
  Material propertyBlock_;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace engine

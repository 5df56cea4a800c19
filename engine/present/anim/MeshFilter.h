#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/present/anim/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws, in the object's local space.
class MeshFilter : public Component {
 public:
  MeshFilter() : mesh(std::make_shared<Mesh>()) {}
  // A cloned object gets its own copy: run-time meshes are edited in place.
  MeshFilter(const MeshFilter& other)
      : Component(other), mesh(std::make_shared<Mesh>(other.mesh ? *other.mesh : Mesh{})) {}

  std::shared_ptr<Mesh> mesh;
};

}  // namespace engine

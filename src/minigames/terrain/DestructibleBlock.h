#pragma once

#include <polyclipping/clipper.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/present/anim/Mesh.h"
#include "engine/present/anim/MeshRenderer.h"

// One square of a destructible terrain: its outlines in integer units, the mesh drawn from them
// and one edge collider per chain of its outline. The bounds of BlockSimplification must be the
// block's before it is rebuilt.
class DestructibleBlock : public engine::Component {
 public:
  ClipperLib::Paths polygons;
  std::vector<engine::EdgeCollider2D*> colliders;
  std::shared_ptr<engine::Mesh> mesh;
  engine::MeshRenderer* meshRenderer = nullptr;
  // The stroke that owns the paint; 0 for none.
  int indx = 0;

  void UpdateGeometryWithMoreVertices(const ClipperLib::Paths& outlines, float width, float height, float depth);

 protected:
  void Awake() override;

 private:
  void SetColliderCount(size_t count);
};

/*
 * Turns a renderer's local box into a world box.
 */
#include "engine/present/anim/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds Renderer::bounds() const {
  Bounds local = localBounds();
  Vector3 lo = local.min(), hi = local.max();
  const Transform& t = transform();
  Bounds world(t.TransformPoint(lo), {});
  for (int corner = 1; corner < 8; ++corner) {
    // Each bit picks one axis: corner 5 (binary 101) is hi.x, lo.y, hi.z. Rotation can make any
    // corner the outermost.
    world.Encapsulate(t.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
  }
  return world;
}

}  // namespace engine

#pragma once

#include "engine/present/anim/Renderer.h"

namespace engine {

// A drawn mesh: its state is the material and the enabled flag of Renderer.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;
};

}  // namespace engine

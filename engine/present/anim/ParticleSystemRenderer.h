#pragma once

#include "engine/present/anim/Renderer.h"

namespace engine {

// The look of a particle system's particles (its material).
class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
  // Particles are not simulated: the box is the emitter's point.
  Bounds localBounds() const override { return {}; }
};

}  // namespace engine

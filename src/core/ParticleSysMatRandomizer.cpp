/*
 * Picks one of the configured materials once, at start; without a renderer or materials it logs a
 * warning and changes nothing.
 */
#include "core/ParticleSysMatRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/anim/ParticleSystemRenderer.h"
#include "engine/util/Random.h"

void ParticleSysMatRandomizer::Start() {
  auto* particles = gameObject()->GetComponentInChildren<engine::ParticleSystemRenderer>(true);
  if (!particles || AvatarDeathMats.empty()) {
    engine::Log::Warning("ParticleSysMatRandomizer on '" + gameObject()->name() +
                         "' needs a particle renderer and at least one material");
    return;
  }
  // Relies on Range leaving out its upper bound: with three materials `pick` has to be 0, 1 or 2.
  int pick = engine::Random::Range(0, static_cast<int>(AvatarDeathMats.size()));
  particles->SetMaterial(AvatarDeathMats[static_cast<size_t>(pick)]);
}

#include "menu/ParticleEmitterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Image.h"
#include "engine/util/Random.h"
#include "menu/ParticleController.h"

void ParticleEmitterController::OnEnable() { TryStartParticleEmitter(); }

void ParticleEmitterController::Setup(bool isPassiveEmitter, int particlesCount) {
  IsPassiveEmitter = isPassiveEmitter;
  ParticlesCount = particlesCount;
  TryStartParticleEmitter();
}

void ParticleEmitterController::TryStartParticleEmitter() {
  if (IsPassiveEmitter || ParticlesCount > 0) ScheduleSpawn();
}

// One spawn waits at a time: starting again (enabled, then set up) restarts the wait rather than
// running a second stream that would spawn past the count.
void ParticleEmitterController::ScheduleSpawn() {
  engine::Scheduler::CancelNamed(this, kSpawnCall);
  engine::Scheduler::After(engine::Random::Range(MinimumCooldown, MaximumCooldown), [this] { Spawn(); }, this,
                           {.name = kSpawnCall, .repeatEvery = 0, .unscaled = false});
}

void ParticleEmitterController::Spawn() {
  std::erase_if(Particles, [](const engine::Ref<ParticleController>& p) { return !p; });
  ParticleController* free = nullptr;
  int active = 0;
  for (const auto& particle : Particles) {
    if (particle->gameObject()->activeSelf()) {
      ++active;
    } else if (!free) {
      free = particle.Get();
    }
  }
  if (active < ParticlesMaximumCount) {
    if (!free && Particle) {
      engine::GameObject* copy = engine::Objects::Clone(Particle.Get(), gameObject());
      free = copy->GetComponent<ParticleController>();
      if (!free) free = copy->AddComponent<ParticleController>();
      free->Particle = copy->GetComponent<engine::Image>();
      Particles.push_back(free);
    }
    if (free) {
      // One draw at a time, so every build spins and moves a particle alike for one seed.
      const float rotationSpeed = engine::Random::Range(MinimumRotationSpeed, MaximumRotationSpeed);
      const float speed = engine::Random::Range(MinimumSpeed, MaximumSpeed);
      free->Setup(speed, rotationSpeed, Nodes, NodesSprites, TransformerNodeIndex, Transformer.Get());
      if (!IsPassiveEmitter && ParticlesCount > 0) --ParticlesCount;
    }
  }
  if (IsPassiveEmitter || ParticlesCount > 0) ScheduleSpawn();
}

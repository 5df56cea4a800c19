#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine
class ParticleController;

// Spawns sprite particles along a path at random intervals: for ever when passive, else
// ParticlesCount of them. At most ParticlesMaximumCount fly at once; finished particles are
// reused, never destroyed.
class ParticleEmitterController : public engine::Component {
 public:
  static constexpr const char* kSpawnCall = "Spawn";

  std::vector<engine::Ref<ParticleController>> Particles;
  bool IsPassiveEmitter = false;
  int ParticlesCount = 0;
  int ParticlesMaximumCount = 8;
  float MinimumCooldown = 0.1f, MaximumCooldown = 0.3f;  // seconds between spawns
  float MinimumSpeed = 4, MaximumSpeed = 8;               // units per frame
  float MinimumRotationSpeed = -4, MaximumRotationSpeed = 4;  // degrees per frame
  engine::Ref<engine::GameObject> Particle;  // the template, cloned under the emitter
  std::vector<engine::Vector3> Nodes;
  std::vector<std::string> NodesSprites;
  int TransformerNodeIndex = -1;
  engine::Ref<engine::GameObject> Transformer;  // bumped when its point is reached

  void Setup(bool isPassiveEmitter, int particlesCount);
  void TryStartParticleEmitter();
  // The particle objects made so far.
  int Made() const { return static_cast<int>(Particles.size()); }

 protected:
  void OnEnable() override;

 private:
  void ScheduleSpawn();
  void Spawn();
};

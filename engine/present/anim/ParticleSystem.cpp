/*
 * Runs a particle effect's clock and flags without simulating particles. Public calls fan out over
 * a family of systems, and the frame update ends emission, then play. After a stop, a separate
 * countdown stands for the particles still out.
 */
#include "engine/present/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool activeOnly) {
  if (!withChildren || !gameObject()) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(!activeOnly);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren, true)) p->PlayOne();
}

void ParticleSystem::PlayOne() {
  ++plays_;
  // Resuming keeps the clock and the emission flag as they were at the pause.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  lingering_ = 0;
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren, false)) {
    // Only a playing system can be paused, so paused_ implies playing_.
    if (p->playing_) p->paused_ = true;
  }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  for (ParticleSystem* p : Family(withChildren, false)) p->StopOne(clear);
}

void ParticleSystem::StopOne(bool clear) {
  if (playing_) lingering_ = main_.startLifetime;
  // Must follow the line above, which would otherwise set the countdown again.
  if (clear) lingering_ = 0;
  playing_ = paused_ = emitting_ = false;
  time_ = 0;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren, false)) p->lingering_ = 0;
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emitted_ += count;
  lingering_ = std::max(lingering_, main_.startLifetime);
}

void ParticleSystem::OnEnable() {
  if (main_.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(true); }

void ParticleSystem::Update() {
  float dt = (main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main_.simulationSpeed;
  // A pause freezes the clock and the countdown alike.
  if (paused_) return;
  if (!playing_) {
    lingering_ = std::max(0.f, lingering_ - dt);
    return;
  }
  time_ += dt;
  if (main_.loop) {
    // Keeps the overshoot: 5.2 s with duration 5 becomes 0.2. The test for a positive duration
    // avoids fmod by zero.
    if (main_.duration > 0 && time_ >= main_.duration) time_ = std::fmod(time_, main_.duration);
    return;
  }
  if (time_ < main_.duration) return;
  emitting_ = false;
  // With duration 5 and lifetime 5, emission ends at 5 s but the system plays until 10 s.
  if (time_ >= main_.duration + main_.startLifetime) {
    playing_ = false;
    time_ = main_.duration;
  }
}

}  // namespace engine

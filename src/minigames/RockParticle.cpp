/*
 * Restarts one piece of debris with a fresh place, size, turn and speed, so the same object can be
 * thrown repeatedly.
 */
#include "minigames/RockParticle.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

using engine::Random;

void RockParticle::StartRock(engine::Vector3 pos, const engine::Material& /*material*/) {
  // A shrink still running from the last throw would pull the new scale down, so it ends first.
  if (anim1) anim1->Kill();
  if (anim2) anim2->Kill();
  anim1.reset();
  anim2.reset();
  float dx = Random::Range(-0.5f, 0.5f);
  float dy = Random::Range(-0.5f, 0.5f);
  engine::Vector3 at{pos.x + dx, pos.y + dy, pos.z + 0.8f};
  transform().SetPosition(at);
  float scale = Random::Range(0.5f, 1.2f);
  transform().SetLocalScale({scale, scale, scale});
  float ax = static_cast<float>(Random::Range(0, 360));
  float ay = static_cast<float>(Random::Range(0, 360));
  float az = static_cast<float>(Random::Range(0, 360));
  transform().SetEulerAngles({ax, ay, az});
  // Waits 2 s, then shrinks for 0.5 s, so the rock is down to a speck about 2.5 s after the throw.
  anim1 = engine::Tweens::Scale(transform(), 0.001f, 0.5f)->SetDelay(2);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->MovePosition({at.x, at.y});
    float vx = Random::Range(-3.f, 3.f);
    float vy = Random::Range(-3.f, 3.f);
    body->SetVelocity({vx, vy});
  }
}

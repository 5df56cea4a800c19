#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/present/anim/Material.h"
#include "engine/present/tween/Tween.h"

// A bit of debris thrown by the pen: placed near it, turned and scaled at random, pushed off in a
// random direction by its 2D body, and shrunk to almost nothing two seconds later.
class RockParticle : public engine::Component {
 public:
  RockParticle() = default;
  // A copy starts with no tweens of its own.
  RockParticle(const RockParticle& other) : Component(other) {}

  engine::TweenHandle anim1;
  engine::TweenHandle anim2;

  void StartRock(engine::Vector3 pos, const engine::Material& material);
};

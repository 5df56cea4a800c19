#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One-shot particle effects: each call clones an effect template at a world position and lets
// the engine destroy the clone a fixed time later. Nothing is pooled except the chain-ready
// glow, of which one copy lives at a time.
//
// Templates are scene objects kept under an inactive holder, so they never play themselves;
// their clones are made active at the scene root (or under the given parent).
class FXManager : public SingletonMB<FXManager> {
 public:
  // Seconds a clone lives.
  static constexpr double kUiEffectLife = 2;
  static constexpr double kBoardEffectLife = 3;
  static constexpr double kChainStopDelay = 0.05;

  engine::Ref<engine::GameObject> _splash;
  engine::Ref<engine::GameObject> _splash_Low;  // no operation reads it
  engine::Ref<engine::GameObject> _starsSlam;
  engine::Ref<engine::GameObject> _chainGather;
  engine::Ref<engine::GameObject> _currentChainVfx;  // the live chain-ready copy
  engine::Ref<engine::GameObject> _explosionJ;
  engine::Ref<engine::GameObject> _explosionJ_Low;  // no operation reads it
  engine::Ref<engine::GameObject> _explosionJRandom;
  engine::Ref<engine::GameObject> _ice;
  engine::Ref<engine::GameObject> _ice2;
  engine::Ref<engine::GameObject> _ice3;
  engine::Ref<engine::GameObject> _glass;
  engine::Ref<engine::GameObject> _switch;
  engine::Ref<engine::GameObject> _goo;
  engine::Ref<engine::GameObject> _goo2;
  engine::Ref<engine::GameObject> _hay;
  engine::Ref<engine::GameObject> _hay2;
  engine::Ref<engine::GameObject> _bubble_H;
  engine::Ref<engine::GameObject> _bubble_V;

  // Each returns the clone (nullptr, logged, when its template is missing).
  engine::GameObject* Splash(engine::Vector3 pos, engine::Color color);
  // A splash at half the template's scale.
  engine::GameObject* SplashSmaller(engine::Vector3 pos, engine::Color color);
  // A star burst under parent at world position pos, its scale multiplied by scale, turned to
  // a random whole angle about the view axis.
  engine::GameObject* StarsSlamUI(engine::Vector3 pos, engine::Transform* parent, float scale);
  // Restarts the one chain-ready glow at pos (local to parent) + half a unit up.
  void StartChainReadyVFX(engine::Vector3 pos, engine::Transform* parent);
  void StopChainReadyVFX();
  // Every particle system of the explosion template takes the colour before it is cloned.
  engine::GameObject* Explosion(engine::Vector3 pos, engine::Color color);
  engine::GameObject* ExplosionRandom(engine::Vector3 pos);
  // level 1: second template, level 2: third, any other level: the first.
  engine::GameObject* Ice(engine::Vector3 pos, int level);
  engine::GameObject* Glass(engine::Vector3 pos);
  engine::GameObject* Switch(engine::Vector3 pos);
  // level 1: the second grass (or hay) template, any other level: the first.
  engine::GameObject* Goo(engine::Vector3 pos, int level, bool isHay);
  // Horizontal bursts one unit above pos, vertical ones two.
  engine::GameObject* Bubble(engine::Vector3 pos, bool isH);

 protected:
  void Start() override;

 private:
  // A clone of the template at pos, destroyed after life seconds.
  engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& effect, const char* slot, engine::Vector3 pos,
                            double life);
};

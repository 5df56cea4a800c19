/*
 * Builds the particle templates that FXManager clones. Build makes an inactive holder below the
 * manager's object, has MakeBurst create one short burst per effect under it, and stores the
 * results in the manager's slots. Effects differ only in colour, size, speed and lifetime, except
 * for the looping chain glow and the two explosions that carry child bursts. Build has to run
 * before the manager's effects are asked for, since an empty slot only logs an error.
 */
#include "core/FXTemplates.h"

#include "core/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/present/anim/ParticleSystemRenderer.h"

using engine::Color;
using engine::GameObject;

namespace {

// Above the pieces (10) and the clouds (20) of the board.
constexpr int kEffectOrder = 30;

// The defaults serve bursts that name only their first values: {kIce, 1.2f, 5} keeps the lifetime
// of 0.6.
struct Burst {
  Color color;
  float size = 1;
  float speed = 5;
  float lifetime = 0.6f;
};

GameObject* MakeBurst(const char* name, GameObject* parent, const Burst& burst) {
  GameObject* go = GameObject::Create(name, parent);
  auto* system = go->AddComponent<engine::ParticleSystem>();
  auto& main = system->main();
  // One short emission: a duration of 0.2 plus the default lifetime of 0.6 comes to 0.8, well
  // within the 2 or 3 seconds FXManager leaves a clone.
  main.loop = false;
  main.duration = 0.2f;
  main.startLifetime = burst.lifetime;
  main.startSpeed = burst.speed;
  main.startSize = burst.size;
  main.startColor = burst.color;
  go->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(kEffectOrder);
  return go;
}

constexpr Color kIce{0.8f, 0.93f, 1, 1};
constexpr Color kGrass{0.35f, 0.7f, 0.3f, 1};
constexpr Color kHay{0.9f, 0.8f, 0.4f, 1};
constexpr Color kFoam{0.9f, 0.95f, 1, 1};

}  // namespace

void FXTemplates::Build(FXManager& fx) {
  GameObject* holder = GameObject::Create(kHolderName, fx.gameObject());
  holder->SetActive(false);  // templates never play themselves
  fx._splash = MakeBurst("Splash", holder, {Color::White(), 1.2f, 4});
  fx._splash_Low = MakeBurst("Splash_Low", holder, {Color::White(), 1, 3});
  fx._starsSlam = MakeBurst("StarsSlam", holder, {{1, 0.9f, 0.3f, 1}, 1.5f, 6});
  fx._chainGather = MakeBurst("ChainGather", holder, {{1, 1, 0.8f, 1}, 0.8f, 2, 0.8f});
  // The one looping template, since StopChainReadyVFX ends it rather than a fixed lifetime.
  fx._chainGather->GetComponent<engine::ParticleSystem>()->main().loop = true;  // glows until stopped

  GameObject* explosion = MakeBurst("ExplosionJ", holder, {Color::White(), 1.5f, 6});
  // A child of the explosion, so it is cloned along with it and FXManager::Explosion tints it too.
  MakeBurst("Sparks", explosion, {Color::White(), 0.6f, 9, 0.4f});
  fx._explosionJ = explosion;
  fx._explosionJ_Low = MakeBurst("ExplosionJ_Low", holder, {Color::White(), 1.2f, 5});
  GameObject* random = MakeBurst("ExplosionRandom", holder, {{1, 1, 1, 1}, 1.5f, 6});
  const Color colours[] = {{0.92f, 0.26f, 0.24f, 1}, {0.3f, 0.8f, 0.35f, 1}, {0.22f, 0.52f, 0.96f, 1},
                           {0.98f, 0.82f, 0.2f, 1},  {0.6f, 0.35f, 0.85f, 1}};
  // Each part keeps its own colour because ExplosionRandom spawns the template without tinting it.
  for (const Color& c : colours) MakeBurst("Part", random, {c, 0.8f, 8, 0.5f});
  fx._explosionJRandom = random;

  fx._ice = MakeBurst("Ice", holder, {kIce, 1.2f, 5});
  fx._ice2 = MakeBurst("Ice2", holder, {kIce, 1, 4});
  fx._ice3 = MakeBurst("Ice3", holder, {kIce, 0.8f, 3});
  fx._glass = MakeBurst("Glass", holder, {{0.7f, 0.85f, 0.9f, 1}, 1, 6});
  fx._switch = MakeBurst("Switch", holder, {{0.9f, 0.8f, 0.45f, 1}, 1, 5});
  fx._goo = MakeBurst("Goo", holder, {kGrass, 1, 4});
  fx._goo2 = MakeBurst("Goo2", holder, {kGrass, 0.8f, 3});
  fx._hay = MakeBurst("Hay", holder, {kHay, 1, 4});
  fx._hay2 = MakeBurst("Hay2", holder, {kHay, 0.8f, 3});
  fx._bubble_H = MakeBurst("Bubble_H", holder, {kFoam, 1, 5});
  fx._bubble_V = MakeBurst("Bubble_V", holder, {kFoam, 1, 5});
}

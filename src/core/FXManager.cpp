/*
 * Turns effect templates into short-lived copies in the scene. The splashes and board effects end
 * in Spawn, which checks the template, clones it at the scene root, places it and books its
 * destruction. Splash and Explosion first write their colour into the template itself, where it
 * stays until the next call. StarsSlamUI goes through the same steps itself because its copy hangs
 * under a parent and is also scaled and turned. The chain-ready glow is instead held in
 * _currentChainVfx between its start and its stop.
 */
#include "core/FXManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/util/Random.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// slot only names the field in the error text. Callers leave on false, before anything
// dereferences the template.
bool HasTemplate(const engine::Ref<GameObject>& effect, const char* slot) {
  if (effect) return true;
  engine::Log::Error(std::string("FXManager: no effect template in ") + slot);
  return false;
}

// A shown copy of the template under parent (the scene root when null).
GameObject* Copy(const engine::Ref<GameObject>& effect, engine::Transform* parent) {
  GameObject* clone = engine::Objects::Clone(effect.Get(), parent ? parent->gameObject() : nullptr);
  if (clone) clone->SetActive(true);
  return clone;
}

// The template's own system takes the colour, so its clones start with it.
void TintRoot(GameObject* effect, engine::Color color) {
  // Only a system on the effect's own object is tinted; systems on its children keep their
  // colours.
  if (auto* system = effect->GetComponent<ParticleSystem>()) system->SetStartColor(color);
}

}  // namespace

void FXManager::Start() { engine::Objects::DontDestroyOnLoad(gameObject()); }

GameObject* FXManager::Spawn(const engine::Ref<GameObject>& effect, const char* slot, Vector3 pos, double life) {
  if (!HasTemplate(effect, slot)) return nullptr;
  GameObject* clone = Copy(effect, nullptr);
  if (!clone) return nullptr;
  clone->transform().SetPosition(pos);
  // The removal is booked at once, so a caller may adjust the returned clone but must not hold the
  // raw pointer beyond life seconds.
  engine::Objects::Destroy(clone, life);
  return clone;
}

GameObject* FXManager::Splash(Vector3 pos, engine::Color color) {
  // Checked here as well as in Spawn, because TintRoot dereferences the template before Spawn is
  // reached.
  if (!HasTemplate(_splash, "_splash")) return nullptr;
  TintRoot(_splash.Get(), color);
  return Spawn(_splash, "_splash", pos, kUiEffectLife);
}

GameObject* FXManager::SplashSmaller(Vector3 pos, engine::Color color) {
  GameObject* clone = Splash(pos, color);
  // The clone is shrunk, not the template, so repeated calls don't compound: a template scale of 1
  // gives 0.5 every time.
  if (clone) clone->transform().SetLocalScale(clone->transform().localScale() * 0.5f);
  return clone;
}

GameObject* FXManager::StarsSlamUI(Vector3 pos, engine::Transform* parent, float scale) {
  if (!HasTemplate(_starsSlam, "_starsSlam")) return nullptr;
  GameObject* clone = Copy(_starsSlam, parent);
  if (!clone) return nullptr;
  engine::Transform& t = clone->transform();
  // A world position, set after parenting, so the parent's own place does not shift the burst.
  t.SetPosition(pos);
  t.SetLocalScale(t.localScale() * scale);
  t.SetRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(0, 360))));
  engine::Objects::Destroy(clone, kUiEffectLife);
  return clone;
}

void FXManager::StartChainReadyVFX(Vector3 pos, engine::Transform* parent) {
  // A copy that still exists is reused, so a second start moves the glow instead of adding
  // another.
  if (!_currentChainVfx) {
    if (!HasTemplate(_chainGather, "_chainGather")) return;
    _currentChainVfx = Copy(_chainGather, parent);
    if (!_currentChainVfx) return;
  }
  engine::Transform& t = _currentChainVfx->transform();
  // A reused copy may hang under another parent, so this comes before the local position and
  // scale, which are relative to the parent. With pos (2, 3, 0) the glow sits at local (2, 3.5,
  // 0).
  t.SetParent(parent);
  t.SetLocalPosition(pos + Vector3(0, 0.5f, 0));
  t.SetLocalScale(Vector3::One());
  if (auto* system = _currentChainVfx->GetComponentInChildren<ParticleSystem>(true)) {
    // Stopped first, so a glow that is already running starts over at its new place.
    system->Stop(true);
    system->Play(true);
  }
}

void FXManager::StopChainReadyVFX() {
  if (!_currentChainVfx) return;
  if (auto* system = _currentChainVfx->GetComponentInChildren<ParticleSystem>(true)) system->Stop(true);
  // The field keeps the copy; once destroyed it reads as absent for the next start.
  engine::Objects::Destroy(_currentChainVfx.Get(), kChainStopDelay);
}

GameObject* FXManager::Explosion(Vector3 pos, engine::Color color) {
  if (!HasTemplate(_explosionJ, "_explosionJ")) return nullptr;
  for (ParticleSystem* system : _explosionJ->GetComponentsInChildren<ParticleSystem>(true)) {
    system->SetStartColor(color);
  }
  // Removed like the other board effects: a template that never ends must not pile up clones.
  return Spawn(_explosionJ, "_explosionJ", pos, kBoardEffectLife);
}

GameObject* FXManager::ExplosionRandom(Vector3 pos) {
  return Spawn(_explosionJRandom, "_explosionJRandom", pos, kBoardEffectLife);
}

GameObject* FXManager::Ice(Vector3 pos, int level) {
  if (level == 1) return Spawn(_ice2, "_ice2", pos, kBoardEffectLife);
  if (level == 2) return Spawn(_ice3, "_ice3", pos, kBoardEffectLife);
  return Spawn(_ice, "_ice", pos, kBoardEffectLife);
}

GameObject* FXManager::Glass(Vector3 pos) { return Spawn(_glass, "_glass", pos, kBoardEffectLife); }

GameObject* FXManager::Switch(Vector3 pos) { return Spawn(_switch, "_switch", pos, kBoardEffectLife); }

// isHay picks the pair and level the template within it: level 1 with isHay gives _hay2, while
// level 0 or 5 gives _hay.
GameObject* FXManager::Goo(Vector3 pos, int level, bool isHay) {
  if (level == 1) {
    return isHay ? Spawn(_hay2, "_hay2", pos, kBoardEffectLife) : Spawn(_goo2, "_goo2", pos, kBoardEffectLife);
  }
  return isHay ? Spawn(_hay, "_hay", pos, kBoardEffectLife) : Spawn(_goo, "_goo", pos, kBoardEffectLife);
}

GameObject* FXManager::Bubble(Vector3 pos, bool isH) {
  if (isH) return Spawn(_bubble_H, "_bubble_H", pos + Vector3(0, 1, 0), kBoardEffectLife);
  return Spawn(_bubble_V, "_bubble_V", pos + Vector3(0, 2, 0), kBoardEffectLife);
}

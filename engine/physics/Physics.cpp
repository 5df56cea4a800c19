/*
 * Answers ray queries by trying the registered colliders one by one, so the cost grows with their
 * number. Both queries share ForEachHit for filtering, and differ in what they keep. The list is
 * shared by the whole program and has no lock.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {
// In the order they were enabled.
std::vector<Collider*>& Colliders() {
  // Created on first use, so it exists whenever the first collider registers.
  static std::vector<Collider*> colliders;
  return colliders;
}

bool InMask(const Collider* c, int layerMask) {
  int layer = c->gameObject()->layer();
  // Shifting by a negative amount or by 32 and more is undefined. A mask of 5 lets layers 0 and 2
  // through.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

template <class F>
void ForEachHit(const Ray& ray, float maxDistance, int layerMask, F&& onHit) {
  // One hit is reused for all colliders, so onHit must copy what it keeps.
  RaycastHit hit;
  for (Collider* c : Colliders()) {
    if (!c->isActiveAndEnabled() || !InMask(c, layerMask)) continue;
    if (c->Raycast(ray, maxDistance, hit)) onHit(hit);
  }
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool found = false;
  ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
    // On equal distances the collider enabled first wins; the caller's hit stays untouched if
    // nothing is met.
    if (found && h.distance >= hit.distance) return;
    hit = h;
    found = true;
  });
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
  // Stable, so ties keep the order of enabling, as in Raycast.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::CheckBoundsIntersect(const Collider* a, const Collider* b) {
  if (!a || !b) {
    Log::Error("Physics::CheckBoundsIntersect needs two colliders");
    return false;
  }
  return a->bounds().Intersects(b->bounds());
}

int Physics::colliderCount() { return static_cast<int>(Colliders().size()); }

void Physics::Register(Collider* collider) {
  auto& all = Colliders();
  if (std::find(all.begin(), all.end(), collider) == all.end()) all.push_back(collider);
}

// Does nothing for a collider not listed, so disabling and then destroying one is fine.
void Physics::Unregister(Collider* collider) { std::erase(Colliders(), collider); }

}  // namespace engine

#include "engine/present/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Calls visit(group) for each enabled group from object to the root, until visit returns false
// or a group ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
  if (CanvasGroup::aliveCount() == 0) return;  // the walk up would find none (a hit test asks per widget)
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    if (!t->gameObject()->GetComponent<CanvasGroup>()) continue;  // most objects have none: no list
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!visit(*g) || g->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

float CanvasGroup::AlphaAt(const GameObject* object) {
  float a = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable(); });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
  return ok;
}

}  // namespace engine

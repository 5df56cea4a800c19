#include "engine/present/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/ContentSizeFitter.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    GameObject* go = child->gameObject();
    if (go->activeSelf()) out.push_back(RectTransform::Of(go));
  }
  return out;
}

Vector2 LayoutGroup::InnerSize() const {
  Vector2 s = rectTransform()->size();
  return {s.x - padding_.left - padding_.right, s.y - padding_.top - padding_.bottom};
}

void LayoutGroup::LayoutRebuild() {
  if (auto* fitter = GetComponent<ContentSizeFitter>()) fitter->Fit();
  PlaceChildren();
  lastSignature_ = Signature();
}

// What the placement depends on: the own size, and each child with its size.
std::vector<float> LayoutGroup::Signature() const {
  Vector2 own = rectTransform()->size();
  std::vector<float> s = {own.x, own.y};
  for (RectTransform* child : RectChildren()) {
    Vector2 size = child->size();
    s.insert(s.end(), {static_cast<float>(child->refIndex()), size.x, size.y});
  }
  return s;
}

void LayoutGroup::LateUpdate() {
  if (Signature() != lastSignature_) LayoutRebuild();
}

}  // namespace engine

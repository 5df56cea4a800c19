#include "engine/present/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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
  TakeSignature(lastSignature_);
  exact_ = std::none_of(lastSignature_.begin(), lastSignature_.end(), [](float f) { return std::isnan(f); });
}

void LayoutGroup::TakeSignature(std::vector<float>& out) {
  out.clear();
  Vector2 own = rectTransform()->size();
  out.insert(out.end(), {own.x, own.y});
  bool sameTree = transform().treeVersion() == placedVersion_;
  size_t n = 0;
  for (Transform* child : transform().children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    bool known = sameTree && n < placed_.size() && placed_[n] == go;
    RectTransform* rt = known ? placedRects_[n] : RectTransform::Of(go);
    Vector2 size = rt->size();
    out.insert(out.end(), {static_cast<float>(rt->refIndex()), size.x, size.y});
    if (n < placed_.size()) {
      placed_[n] = go;
      placedRects_[n] = rt;
    } else {
      placed_.push_back(go);
      placedRects_.push_back(rt);
    }
    ++n;
  }
  placed_.resize(n);
  placedRects_.resize(n);
  placedVersion_ = transform().treeVersion();  // after Of, which may have added a box
  basis_ = RectTransform::CurrentBasis();
  activeFlags_ = World::activeFlagsVersion();
}

// Sizes and the children's boxes follow from the basis, so only activity is left to compare; with
// no active flag switched anywhere since, the children are the ones placed.
bool LayoutGroup::SignatureHolds() {
  if (!exact_ || !(basis_ == RectTransform::CurrentBasis())) return false;
  if (activeFlags_ == World::activeFlagsVersion()) return true;
  size_t i = 0;
  for (const Transform* child : transform().children()) {
    const GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    if (i == placed_.size() || placed_[i] != go) return false;
    ++i;
  }
  if (i != placed_.size()) return false;
  activeFlags_ = World::activeFlagsVersion();
  return true;
}

void LayoutGroup::LateUpdate() {
  if (SignatureHolds()) return;
  TakeSignature(signature_);
  if (signature_ != lastSignature_) {
    LayoutRebuild();
  } else {
    exact_ = true;  // equal to itself, so no NaN
  }
}

}  // namespace engine

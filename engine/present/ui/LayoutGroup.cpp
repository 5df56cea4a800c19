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
  bool sameTree = transform().treeVersion() == placedVersion_;
  if (!sameTree) ownRect_ = rectTransform();
  Vector2 own = ownRect_->size();
  ownStamp_ = ownRect_->stamp();
  out.insert(out.end(), {own.x, own.y});
  size_t n = 0;
  for (Transform* child : transform().children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    bool known = sameTree && n < placed_.size() && placed_[n].object == go;
    RectTransform* rt = known ? placed_[n].rect : RectTransform::Of(go);
    Vector2 size = rt->size();
    out.insert(out.end(), {static_cast<float>(rt->refIndex()), size.x, size.y});
    Placed p{go, rt, rt->stamp()};
    if (n < placed_.size()) {
      placed_[n] = p;
    } else {
      placed_.push_back(p);
    }
    ++n;
  }
  placed_.resize(n);
  placedVersion_ = transform().treeVersion();  // after Of, which may have added a box
  basis_ = RectTransform::CurrentBasis();
  activeFlags_ = World::activeFlagsVersion();
}

// Sizes and the children's boxes follow from the basis. The basis moves with every object made
// anywhere, so when it has moved, an unchanged part of the graph here (the same children and
// boxes) with unchanged stamps on the own box and the children's boxes says the same. Only
// activity is left to compare; with no active flag switched anywhere since, the children are
// the ones placed.
bool LayoutGroup::SignatureHolds() {
  if (!exact_) return false;
  RectTransform::Basis now = RectTransform::CurrentBasis();
  if (!(basis_ == now)) {
    if (transform().treeVersion() != placedVersion_ || ownRect_->stamp() != ownStamp_) return false;
    for (const Placed& p : placed_) {
      if (p.rect->stamp() != p.stamp) return false;
    }
    basis_ = now;
  }
  if (activeFlags_ == World::activeFlagsVersion()) return true;
  size_t i = 0;
  for (const Transform* child : transform().children()) {
    const GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    if (i == placed_.size() || placed_[i].object != go) return false;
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

#include "engine/present/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/present/ui/Canvas.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

// A box from a corner and a size that may be negative (mirrored widgets).
Rect Normalised(float x, float y, float w, float h) {
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  return {x, y, w, h};
}
}  // namespace

RectTransform* RectTransform::Of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  }
  return found;
}

Vector2 RectTransform::size() const {
  if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->size();
  RectTransform* parent = parentRect();
  if (!parent) return sizeDelta_;
  return Mul(parent->size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Where the anchors put the pivot when anchoredPosition is zero, relative to the parent's pivot.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {};
  Rect p = parent->rect();
  Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return p.min() + Mul(p.max() - p.min(), anchor);
}

void RectTransform::Sync() const {
  if (RectTransform* parent = parentRect()) parent->Sync();
  if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
    c->ApplyScreenPose();
    return;
  }
  Vector2 local = XY(transform().localPosition());
  if (!synced_ || !(local == written_)) anchoredPosition_ = local - AnchorReference();
  synced_ = true;
  const_cast<RectTransform*>(this)->Apply();
}

void RectTransform::Apply() {
  Vector3 local = transform().localPosition();
  Vector2 want = AnchorReference() + anchoredPosition_;
  if (!(XY(local) == want)) transform().SetLocalPosition({want.x, want.y, local.z});
  written_ = want;
  synced_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  anchoredPosition_ = v;
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = v;
  Apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  SetAnchoredPosition(anchoredPosition_ + Mul(d, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  SetAnchoredPosition(anchoredPosition_ + Mul(d, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  RectTransform* parent = parentRect();
  Vector2 parentSize = parent ? parent->size() : Vector2{};
  Vector2 d = sizeDelta_;
  if (axis == Axis::Horizontal) d.x = value - parentSize.x * (anchorMax_.x - anchorMin_.x);
  if (axis == Axis::Vertical) d.y = value - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

void RectTransform::SetRectFromParentTopLeft(Vector2 offset, Vector2 boxSize) {
  Sync();
  anchorMin_ = anchorMax_ = {0, 1};
  sizeDelta_ = boxSize;
  anchoredPosition_ = {offset.x + boxSize.x * pivot_.x, -(offset.y + boxSize.y * (1 - pivot_.y))};
  Apply();
}

Rect RectTransform::ScreenRect() const {
  Sync();
  Vector2 origin = XY(transform().position());
  Vector2 scale = XY(transform().lossyScale());
  Rect r = rect();
  return Normalised(origin.x + r.x * scale.x, origin.y + r.y * scale.y, r.width * scale.x, r.height * scale.y);
}

Rect RectTransform::GetWorldRect() const {
  Rect screen = ScreenRect();
  Canvas* c = canvas();
  if (!c) return screen;
  Vector2 min = c->ScreenToCanvasPoint(screen.min());
  Vector2 max = c->ScreenToCanvasPoint(screen.max());
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine

#include "engine/present/ui/RectTransform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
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

// Equal to the bit (so -0 and 0 differ and a NaN equals itself): a kept answer stays exact.
bool SameBits(Vector2 a, Vector2 b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}

}  // namespace

RectTransform::Basis RectTransform::CurrentBasis() {
  uint64_t graph = Object::graphVersion();
  return {graph, scaleVersion_, graph + settingsVersion_ + scaleVersion_, Screen::width(), Screen::height()};
}

void RectTransform::Assign(Vector2& field, Vector2 value) {
  if (SameBits(field, value)) return;
  field = value;
  Changed();
  ++settingsVersion_;  // the boxes below look at this one's stamp, and layouts at the basis
}

void RectTransform::Changed() const {
  kept_.stamp = ++stamps_;
  kept_.sizeKept = kept_.anchorKept = kept_.applied = false;
}

// The basis moved: only what reached this box counts. Its own finds on the parent and this
// object when the graph changed, the screen and the canvas scale for a root canvas's box, and
// the parent box's answers (checked first, up the chain) for everything above.
void RectTransform::Recheck(const Basis& now) const {
  bool changed = false;
  if (now.graph != kept_.basis.graph) {
    changed = RecheckStructure();
    kept_.canvasKept = false;
  }
  if (kept_.rootCanvas &&
      (now.width != kept_.basis.width || now.height != kept_.basis.height || now.scale != kept_.basis.scale)) {
    changed = true;
  }
  if (RectTransform* parent = kept_.parentRect) {
    parent->Refresh(now);
    if (parent->kept_.stamp != kept_.parentStamp) {
      kept_.parentStamp = parent->kept_.stamp;
      changed = true;
    }
  }
  kept_.basis = now;
  if (changed) Changed();
}

bool RectTransform::RecheckStructure() const {
  bool changed = false;
  const Transform* parent = transform().parent();
  uint64_t parentVersion = parent ? parent->treeVersion() : 0;
  // The same parent with the same part of the graph has the same components; a kept box also
  // holds while it lives.
  bool parentHolds = parent == kept_.parent && (parentVersion == kept_.parentVersion ||
                                                (kept_.parentRect && kept_.parentRectRef.Get() != nullptr));
  if (!parentHolds) {
    RectTransform* found = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    // A kept box that went may have left its address to a new one: that counts as a change too.
    changed = parent != kept_.parent || kept_.parentRect || found;
    kept_.parent = parent;
    kept_.parentRect = found;
    kept_.parentRectRef = found;
    kept_.parentStamp = found ? found->kept_.stamp : 0;
  }
  kept_.parentVersion = parentVersion;

  // The canvas found holds while this object's part of the graph stays, a kept one while it
  // lives, and none found while no canvas has been made since (the object's part changes
  // whenever a child is added anywhere below).
  uint64_t ownVersion = transform().treeVersion();
  bool canvasHolds = ownVersion == kept_.ownVersion || (kept_.ownCanvas ? kept_.ownCanvasRef.Get() != nullptr
                                                                       : Canvas::madeCount() == kept_.canvasesMade);
  if (!canvasHolds) {
    kept_.canvasesMade = Canvas::madeCount();
    Canvas* found = gameObject()->GetComponent<Canvas>();
    changed = changed || kept_.ownCanvas || found;
    kept_.ownCanvas = found;
    kept_.ownCanvasRef = found;
  }
  kept_.ownVersion = ownVersion;

  Canvas* root = kept_.ownCanvas && kept_.ownCanvas->isRootCanvas() ? kept_.ownCanvas : nullptr;
  if (root != kept_.rootCanvas) {
    kept_.rootCanvas = root;
    changed = true;
  }
  return changed;
}

RectTransform* RectTransform::Of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Refresh();
  return kept_.parentRect;
}

Canvas* RectTransform::canvas() const {
  Refresh();
  if (!kept_.canvasKept) {
    kept_.canvas = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
      if (auto* c = t->gameObject()->GetComponent<Canvas>()) kept_.canvas = c;
    }
    kept_.canvasKept = true;
  }
  return kept_.canvas;
}

Vector2 RectTransform::size() const {
  Refresh();
  if (!kept_.sizeKept) {
    if (kept_.rootCanvas) {
      kept_.size = kept_.rootCanvas->size();
    } else if (kept_.parentRect) {
      kept_.size = Mul(kept_.parentRect->size(), anchorMax_ - anchorMin_) + sizeDelta_;
    } else {
      kept_.size = sizeDelta_;
    }
    kept_.sizeKept = true;
  }
  return kept_.size;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Where the anchors put the pivot when anchoredPosition is zero, relative to the parent's pivot.
Vector2 RectTransform::AnchorReference() const {
  Refresh();
  if (!kept_.anchorKept) {
    kept_.anchorReference = {};
    if (kept_.parentRect) {
      Rect p = kept_.parentRect->rect();
      Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
      kept_.anchorReference = p.min() + Mul(p.max() - p.min(), anchor);
    }
    kept_.anchorKept = true;
  }
  return kept_.anchorReference;
}

void RectTransform::SyncAbove(const Basis& now) const {
  Refresh(now);
  if (kept_.parentRect) kept_.parentRect->Sync(now);
  if (kept_.rootCanvas) kept_.rootCanvas->ApplyScreenPose();
}

void RectTransform::Sync(const Basis& now) const {
  SyncAbove(now);
  if (kept_.rootCanvas) return;
  Vector2 local = XY(transform().localPosition());
  bool moved = !synced_ || !(local == written_);
  if (!moved && kept_.applied) return;  // Apply would write what is there
  if (moved) anchoredPosition_ = local - AnchorReference();
  synced_ = true;
  const_cast<RectTransform*>(this)->Apply();
}

void RectTransform::Apply() {
  Vector3 local = transform().localPosition();
  Vector2 want = AnchorReference() + anchoredPosition_;
  if (!(XY(local) == want)) transform().SetLocalPosition({want.x, want.y, local.z});
  written_ = want;
  synced_ = true;
  kept_.applied = true;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

// Sync's own part would work out anchoredPosition from the Transform and write it back; the new
// value replaces both, so the boxes above are all that need bringing in step.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  SyncAbove();
  anchoredPosition_ = v;
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  Assign(anchorMin_, min);
  Assign(anchorMax_, max);
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  Assign(pivot_, v);
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  Assign(sizeDelta_, v);
  Apply();
}

void RectTransform::SetSizeDeltaAndAnchoredPosition(Vector2 size, Vector2 position) {
  SyncAbove();
  Assign(sizeDelta_, size);
  anchoredPosition_ = position;
  Apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  Assign(sizeDelta_, sizeDelta_ - d);
  SetAnchoredPosition(anchoredPosition_ + Mul(d, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  Assign(sizeDelta_, sizeDelta_ + d);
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
  SyncAbove();  // the position is replaced too
  Assign(anchorMin_, {0, 1});
  Assign(anchorMax_, {0, 1});
  Assign(sizeDelta_, boxSize);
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

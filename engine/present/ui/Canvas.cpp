/*
 * Turns the screen size and the scale settings into one factor, and derives the canvas box, the
 * point conversions and the root Transform's pose from it. The factor is worked out lazily:
 * setters it depends on go through ScaleChanged, which drops the cached value, and a later
 * scaleFactor call computes it again. A new screen size is noticed by comparison, without any
 * notification. The root test is cached in a similar way, against the scene graph's version.
 */
#include "engine/present/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/present/anim/SortingLayer.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {
namespace {
Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

void Canvas::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Canvas::rectTransform() { return RectTransform::Of(gameObject()); }

void Canvas::ScaleChanged() {
  // Cleared before the boxes are told, so a scaleFactor call made from there on computes the new
  // value instead of returning the old one.
  factorWidth_ = 0;
  RectTransform::CanvasScaleChanged();
}

void Canvas::SetScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  ScaleChanged();
}

void Canvas::SetScreenMatchMode(ScreenMatchMode mode) {
  screenMatchMode_ = mode;
  ScaleChanged();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
  // The negated test also refuses NaN, which fails every such comparison. Zero must stay out
  // because scaleFactor divides by both sides.
  if (!(resolution.x > 0 && resolution.y > 0)) {
    Log::Warning("Canvas " + gameObject()->name() + ": reference resolution must be positive; ignored");
    return;
  }
  referenceResolution_ = resolution;
  scaleMode_ = ScaleMode::ScaleWithScreenSize;
  ScaleChanged();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.f, 1.f);
  ScaleChanged();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
  if (!(pixels > 0)) {
    Log::Warning("Canvas " + gameObject()->name() + ": reference pixels per unit must be positive; ignored");
    return;
  }
  // The factor does not depend on this value, so its cache stays valid.
  referencePixelsPerUnit_ = pixels;
}

void Canvas::SetSortingLayerName(std::string name) {
  sortingLayerID_ = SortingLayer::NameToID(name);
  sortingLayerName_ = std::move(name);
}

void Canvas::SetSortingLayerID(int id) {
  sortingLayerID_ = id;
  sortingLayerName_ = SortingLayer::IDToName(id);
}

void Canvas::SetConstantScaleFactor(float factor) {
  if (!(factor > 0)) {
    Log::Warning("Canvas " + gameObject()->name() + ": scale factor must be positive; ignored");
    return;
  }
  constantFactor_ = factor;
  ScaleChanged();
}

// Blending in log space keeps the factor symmetric: half way between 2x and 0.5x is 1x.
float Canvas::scaleFactor() const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
  if (factorWidth_ == Screen::width() && factorHeight_ == Screen::height()) return factor_;
  Vector2 screen = ScreenSize();
  float byWidth = screen.x / referenceResolution_.x;
  float byHeight = screen.y / referenceResolution_.y;
  // With a screen of 1600x600 and a reference of 800x600 the ratios are 2 and 1. Expand takes 1,
  // giving a canvas of 1600x600 units; Shrink takes 2, giving 800x300.
  if (screenMatchMode_ == ScreenMatchMode::Expand) {
    factor_ = std::min(byWidth, byHeight);
  } else if (screenMatchMode_ == ScreenMatchMode::Shrink) {
    factor_ = std::max(byWidth, byHeight);
  } else {
    float logW = std::log2(byWidth);
    float logH = std::log2(byHeight);
    // For ratios 2 and 1 the logs are 1 and 0: match 0 gives 2, match 1 gives 1, and match 0.5
    // gives 2^0.5, about 1.41.
    factor_ = std::exp2(logW + (logH - logW) * match_);
  }
  factorWidth_ = Screen::width();
  factorHeight_ = Screen::height();
  return factor_;
}

Vector2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
  // The walk up the parents runs only after the graph version has moved; one canvas on an ancestor
  // is enough to make this one nested.
  if (rootGraph_ != Object::graphVersion()) {
    root_ = true;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
      if (t->gameObject()->GetComponent<Canvas>()) {
        root_ = false;
        break;
      }
    }
    rootGraph_ = Object::graphVersion();
  }
  return root_;
}

// On an 800x600 screen at factor 2, pixel (600, 300) becomes (100, 0).
Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const { return (screen - ScreenSize() / 2) / scaleFactor(); }
Vector2 Canvas::CanvasToScreenPoint(Vector2 local) const { return local * scaleFactor() + ScreenSize() / 2; }

void Canvas::ApplyScreenPose() {
  if (!isRootCanvas()) return;
  Vector2 centre = ScreenSize() / 2;
  float f = scaleFactor();
  Transform& t = transform();
  // Written only on a difference, so a repeated call leaves a Transform that is already in place
  // untouched.
  if (!(t.position() == Vector3{centre.x, centre.y, 0})) t.SetPosition({centre.x, centre.y, 0});
  if (!(t.localScale() == Vector3{f, f, 1})) t.SetLocalScale({f, f, 1});
}

}  // namespace engine

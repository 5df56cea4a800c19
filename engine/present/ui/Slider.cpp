/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle boxes. Changes
 * to the value or range meet in Set, which clamps, redraws and then notifies. Pointer input
 * becomes a fraction of the widget's box and takes the same path, so it notifies like a value set
 * in code.
 */
#include "engine/present/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/present/ui/RectTransform.h"

namespace engine {
namespace {
bool Horizontal(Slider::Direction d) {
  return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // Setting the current value again fits it to the new range, and listeners hear of it if it had
  // to move.
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The limits may be given in either order, but std::clamp needs the lower one first. NaN falls
  // to the lower limit.
  float lo = std::min(minValue_, maxValue_);
  float hi = std::max(minValue_, maxValue_);
  v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float clamped = Clamp(v);
  bool changed = clamped != value_;
  value_ = clamped;
  // Runs even when the value is unchanged, because a new range moves its fraction.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. A descending range works: from 10 to 0, the value 2.5 gives
  // -7.5 / -10 = 0.75.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.f, 1.f)); }

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

// The fill spans from the start edge to the value; the handle's anchors sit on the value.
void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool horizontal = Horizontal(direction_);
  // Reversed directions fill from the far edge: a fraction of 0.25 spans 0.75 to 1, with the
  // handle at 0.75.
  float start = Reversed(direction_) ? 1 - t : 0;
  float end = Reversed(direction_) ? 1 : t;
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min = horizontal ? Vector2{start, 0} : Vector2{0, start};
    Vector2 max = horizontal ? Vector2{end, 1} : Vector2{1, end};
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    float at = Reversed(direction_) ? 1 - t : t;
    Vector2 min = horizontal ? Vector2{at, 0} : Vector2{0, at};
    Vector2 max = horizontal ? Vector2{at, 1} : Vector2{1, at};
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  if (!IsInteractable()) return;
  Rect r = rectTransform()->ScreenRect();
  bool horizontal = Horizontal(direction_);
  float length = horizontal ? r.width : r.height;
  if (length <= 0) return;
  // In a box at x 100, 200 wide, a pointer at 150 gives 0.25, or 0.75 for RightToLeft. Points
  // beyond the box are limited by SetNormalizedValue.
  float t = horizontal ? (screenPoint.x - r.x) / length : (screenPoint.y - r.y) / length;
  SetNormalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace engine

/*
 * Turns pointer drags, code-set positions and leftover speed into moves of the content's anchored
 * position. Drag handlers place the content straight from the pointer, while LateUpdate measures
 * the speed of that motion and uses it to glide once the drag has ended. Both go through
 * SetContentPosition, which applies the axis switches and the clamp. Geometry is compared in
 * screen rectangles and divided by the parent's scale before it is written back. The normalized
 * setters write directly, leaving any pull-back to a later LateUpdate.
 */
#include "engine/present/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/VectorAxis.h"

namespace engine {
namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

RectTransform* ScrollRect::viewport() const {
  return viewport_ ? viewport_.Get() : RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const { return viewport()->ScreenRect(); }

// A content smaller than the viewport counts as viewport-sized around its pivot, so it rests
// where its pivot says (a list pivoted at its top stays at the top).
Rect ScrollRect::ContentBounds() const {
  Rect c = content_->ScreenRect();
  Rect v = ViewBounds();
  Vector2 pivot = content_->pivot();
  // The shift needs the old width, so it comes before the width is overwritten. With a viewport
  // 100 wide and content 40 wide at x 30, pivot 0.5, x becomes 30 - 60 * 0.5 = 0.
  if (c.width < v.width) c.x -= (v.width - c.width) * pivot.x, c.width = v.width;
  if (c.height < v.height) c.y -= (v.height - c.height) * pivot.y, c.height = v.height;
  return c;
}

// The anchored position is measured in the parent's space, hence the parent's scale. A zero scale
// becomes 1 because callers divide by it.
Vector2 ScrollRect::ContentScale() const {
  Transform* parent = content_->transform().parent();
  Vector3 s = parent ? parent->lossyScale() : Vector3::One();
  return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

Vector2 ScrollRect::ClampOffset() const {
  Vector2 offset;
  if (!content_ || movementType_ == MovementType::Unrestricted) return offset;
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  Vector2 scale = ContentScale();
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal_ : !vertical_) continue;
    float minOffset = Min(v, axis) - Min(c, axis);
    float maxOffset = (Min(v, axis) + Size(v, axis)) - (Min(c, axis) + Size(c, axis));
    // ContentBounds is at least viewport-sized, so a gap can open at one end only. With the
    // viewport at 0..100 and content at 30..330, minOffset is -30; at scale 2 the result is -15
    // units. The small tolerance keeps rounding noise from counting as a gap.
    float px = minOffset < -0.001f ? minOffset : (maxOffset > 0.001f ? maxOffset : 0.f);
    AxisOf(offset, axis) = px / AxisOf(scale, axis);
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  if (!content_) return 0;
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  float hidden = Size(c, axis) - Size(v, axis);
  if (hidden <= 0) return Min(v, axis) > Min(c, axis) ? 1.f : 0.f;
  // With the viewport at 0..100 and content at -50..250, 200 pixels are hidden and the result is
  // 50 / 200 = 0.25.
  return (Min(v, axis) - Min(c, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
  if (!content_) return;
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  float hidden = Size(c, axis) - Size(v, axis);
  if (hidden <= 0) return;
  // Stays set until OnBeginDrag clears it, and covers both axes.
  if (keepsOutside_ && (value < 0 || value > 1)) heldOutside_ = true;
  float deltaPx = (Min(v, axis) - value * hidden) - Min(c, axis);
  Vector2 position = content_->anchoredPosition();
  AxisOf(position, axis) += deltaPx / AxisOf(ContentScale(), axis);
  content_->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOnAxis(0, position.x);
  SetNormalizedOnAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedOnAxis(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedOnAxis(1, y); }

// Moves the content on the enabled axes, then back inside the viewport when clamped.
void ScrollRect::SetContentPosition(Vector2 position) {
  Vector2 current = content_->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  content_->SetAnchoredPosition(position);
  // Measured after the move, since ClampOffset reads the content's current rectangle.
  Vector2 offset = ClampOffset();
  if (offset == Vector2{}) return;
  content_->SetAnchoredPosition(position + offset);
  // Speed into an end is dropped on the axis that hit it; the other axis glides on.
  if (offset.x != 0) velocity_.x = 0;
  if (offset.y != 0) velocity_.y = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  dragging_ = true;
  heldOutside_ = false;
  velocity_ = {};
  pointerStart_ = e.pressPosition;  // the content follows the finger from where it went down
  contentStart_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content_) return;
  Vector2 delta = e.position - pointerStart_;
  Vector2 scale = ContentScale();
  // Computed from the start of the drag, not the last event, so clamping adds no drift: a finger
  // that went past an end must come back before the content moves again.
  SetContentPosition(contentStart_ + Vector2{delta.x / scale.x, delta.y / scale.y});
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!content_) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 position = content_->anchoredPosition();
  if (!dragging_ && dt > 0) {
    if (inertia_) {
      // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
      // 1000 is 135 after one second, however many frames that took.
      velocity_ *= std::pow(decelerationRate_, dt);
      if (std::abs(velocity_.x) < 1) velocity_.x = 0;
      if (std::abs(velocity_.y) < 1) velocity_.y = 0;
    } else {
      velocity_ = {};
    }
    // Tested even at rest, so content left outside by a resize or a code-set position is brought
    // back.
    const bool pulledBack = !heldOutside_ && !(ClampOffset() == Vector2{});
    if (!(velocity_ == Vector2{}) || pulledBack) SetContentPosition(position + velocity_ * dt);
    position = content_->anchoredPosition();
  }
  if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
    Vector2 measured = (position - prevPosition_) / dt;
    // The weight grows with frame time: 0.2 at dt 0.02, and the measured speed alone from 0.1
    // seconds up.
    velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.f, dt * 10));
  }
  // The previous position is stored from the local copy after the listeners run, so a move made by
  // a listener is reported next frame.
  if (hasPrev_ && !(position == prevPosition_)) onValueChanged.Invoke(normalizedPosition());
  prevPosition_ = position;
  hasPrev_ = true;
}

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/present/Event.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {


// A viewport onto a larger content box, dragged by the pointer, gliding on after a release
// and slowing down (inertia), kept inside the viewport when clamped. Positions are
// normalized per axis: 0 shows the left / bottom end of the content, 1 the right / top end.
// Runs on unscaled time; onValueChanged fires at most once a frame, after the content moved.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  Event<Vector2> onValueChanged;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The own box unless set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // The share of the speed kept after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  // In the content's local units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  // With this on, a position set outside [0, 1] is kept as set (the content beyond its end) until
  // the next drag, even when clamped; off (the default), it is pulled back within the ends.
  bool keepsOutsidePositions() const { return keepsOutside_; }
  void SetKeepsOutsidePositions(bool on) { keepsOutside_ = on; }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  bool keepsOutside_ = false;
  bool heldOutside_ = false;  // set from code beyond an end: not pulled back until dragged
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(int axis, float value);
  // Pixels per content unit.
  Vector2 ContentScale() const;
  // How far (content units) the content must move to sit inside the viewport.
  Vector2 ClampOffset() const;
  void SetContentPosition(Vector2 position);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine

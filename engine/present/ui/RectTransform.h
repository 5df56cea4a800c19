#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;

// The box of a UI widget inside its parent's box: anchors (fractions of the parent box), a
// pivot (fraction of its own box), the pivot's offset from the anchors and the size beyond
// the anchors' span. The object's Transform carries the resulting local position, so moving
// the Transform moves the widget and anchoredPosition follows; a change of the parent's size
// keeps anchoredPosition. Rotation is not taken into account for the boxes.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* object);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The own box relative to the pivot, in local units.
  Rect rect() const;
  Vector2 size() const;
  // The box in the root canvas's local units (origin at the canvas centre).
  Rect GetWorldRect() const;
  // The box in screen pixels from the bottom-left corner.
  Rect ScreenRect() const;

  RectTransform* parentRect() const;
  // The root canvas this widget is drawn on (nullptr outside any canvas).
  Canvas* canvas() const;

  // Places the box by its top-left corner and size inside the parent's box, measured from the
  // parent's top-left corner (what layout groups do).
  void SetRectFromParentTopLeft(Vector2 offset, Vector2 size);

 private:
  Vector2 AnchorReference() const;
  // Brings the Transform and anchoredPosition back in step, ancestors first.
  void Sync() const;
  void Apply();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 written_;  // the local position we last gave the Transform
  mutable bool synced_ = false;
};

}  // namespace engine

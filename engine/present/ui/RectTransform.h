#pragma once

#include <cstdint>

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

  // What boxes are worked out from besides their own position: the scene graph (parents, which
  // objects have boxes and canvases), the settings of every box and canvas, and the screen size.
  // An answer worked out under one basis holds while the basis stays the same.
  struct Basis {
    uint64_t graph = UINT64_MAX;
    uint64_t settings = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Basis&) const = default;
  };
  static Basis CurrentBasis();
  // A box's or canvas's setting that sizes or places boxes took a new value.
  static void SettingsChanged() { ++settingsVersion_; }

 private:
  Vector2 AnchorReference() const;
  // Brings the kept answers below up to date with the basis.
  void Refresh() const;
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

  // Kept answers and the basis they were worked out under. A clone's creation changes the graph,
  // so what it copies here is worked out again.
  mutable Basis basis_;
  // Found on the parent and on this object; looked for again when that object's part of the
  // graph changes (its version is a fresh number then, also for a clone or a new parent).
  mutable const Transform* keptParent_ = nullptr;
  mutable uint64_t keptParentVersion_ = 0;
  mutable RectTransform* parentRect_ = nullptr;
  mutable uint64_t keptOwnVersion_ = UINT64_MAX;
  mutable Canvas* ownCanvas_ = nullptr;
  mutable Canvas* rootCanvas_ = nullptr;  // ownCanvas_ when it is a root canvas
  mutable bool sizeKept_ = false;
  mutable bool anchorKept_ = false;
  mutable bool applied_ = false;  // Apply ran under basis_: written_ is what it would write again
  mutable bool canvasKept_ = false;
  mutable Canvas* canvas_ = nullptr;
  mutable Vector2 size_;
  mutable Vector2 anchorReference_;

  static inline uint64_t settingsVersion_ = 0;
};

}  // namespace engine

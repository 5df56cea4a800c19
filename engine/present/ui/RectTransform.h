#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
  // SetSizeDelta(size) then SetAnchoredPosition(position), with one pass over the boxes above
  // and one write of the Transform (what building a widget does).
  void SetSizeDeltaAndAnchoredPosition(Vector2 size, Vector2 position);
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
    uint64_t scale = 0;  // the canvases' scale settings
    // The graph, settings and scale versions only ever grow, so their sum moves whenever one of
    // them does: one comparison stands for three (a default basis's sum is never reached).
    uint64_t versions = UINT64_MAX;
    int width = 0;
    int height = 0;
    bool operator==(const Basis& other) const {
      return versions == other.versions && width == other.width && height == other.height;
    }
  };
  static Basis CurrentBasis();
  // Changes whenever the box's size or where its anchors put it may have changed: while it
  // stays, so do they.
  uint64_t stamp() const {
    Refresh();
    return kept_.stamp;
  }
  // A canvas setting that scales its boxes took a new value.
  static void CanvasScaleChanged() {
    ++scaleVersion_;
    ++settingsVersion_;
  }

 private:
  Vector2 AnchorReference() const;
  // Brings the kept answers below up to date: costs a comparison while the basis stays, and
  // works out again only what a change of the basis reached (see Recheck).
  void Refresh() const { Refresh(CurrentBasis()); }
  // now is CurrentBasis(), which a check up the chain does not change.
  void Refresh(const Basis& now) const {
    if (!(kept_.basis == now)) Recheck(now);
  }
  void Recheck(const Basis& now) const;
  // Looks at what was found on the parent and on this object; true when an answer changed.
  bool RecheckStructure() const;
  // One of this box's own settings took a new value.
  void Assign(Vector2& field, Vector2 value);
  // What this box keeps may differ from before: a new stamp tells the boxes below.
  void Changed() const;
  // Brings the Transform and anchoredPosition back in step, ancestors first.
  void Sync() const { Sync(CurrentBasis()); }
  void Sync(const Basis& now) const;
  // What Sync does before this box's own position: the boxes above, and a root canvas's pose.
  // Enough before anchoredPosition takes a new value, which replaces what Sync would work out.
  void SyncAbove() const { SyncAbove(CurrentBasis()); }
  // now is CurrentBasis(), which bringing boxes in step does not change.
  void SyncAbove(const Basis& now) const;
  void Apply();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 written_;  // the local position we last gave the Transform
  mutable bool synced_ = false;

  // Answers kept between calls and what they were worked out from. A box keeps its size and
  // anchor reference until its own settings, what it found on its parent or this object, or its
  // parent box's answers change: every such change gives the box a new stamp, and a box below
  // compares its parent box's stamp with the one it saw. A change elsewhere in the graph (the UI
  // makes and drops effect objects all the time) costs a look at the kept finds, no new answers.
  // A copy (a clone) starts with nothing kept and a stamp of its own.
  struct Kept {
    Kept() = default;
    Kept(const Kept&) : Kept() {}
    Kept& operator=(const Kept&) = delete;

    Basis basis;  // at the last check
    uint64_t stamp = ++stamps_;
    // The parent's box: a kept one holds while it lives and the parent stays (a box added to
    // the parent later comes after it); none is looked for again when the parent's part of the
    // graph changes.
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;
    Ref<RectTransform> parentRectRef;
    RectTransform* parentRect = nullptr;
    uint64_t parentStamp = 0;  // parentRect's stamp when the answers below were worked out
    // This object's canvas, kept the same way on this object's part of the graph.
    uint64_t ownVersion = UINT64_MAX;
    uint64_t canvasesMade = UINT64_MAX;  // Canvas::madeCount() at the last look
    Ref<Canvas> ownCanvasRef;
    Canvas* ownCanvas = nullptr;
    Canvas* rootCanvas = nullptr;  // ownCanvas when it is a root canvas
    bool sizeKept = false;
    bool anchorKept = false;
    bool applied = false;  // Apply ran under these answers: written_ is what it would write again
    bool canvasKept = false;  // canvas: the whole graph above counts, so any graph change drops it
    Canvas* canvas = nullptr;
    Vector2 size;
    Vector2 anchorReference;
  };
  mutable Kept kept_;

  static inline uint64_t settingsVersion_ = 0;
  static inline uint64_t scaleVersion_ = 0;
  static inline uint64_t stamps_ = 0;
};

}  // namespace engine

/*
 * Turns a preferred size into the actual size of the object's box along that axis, whatever its
 * anchors.
 */
#include "engine/present/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetPreferredWidth(float width) {
  preferredWidth_ = width < 0 ? kNone : width;
  Apply(0);
}

void LayoutElement::SetPreferredHeight(float height) {
  preferredHeight_ = height < 0 ? kNone : height;
  Apply(1);
}

void LayoutElement::Apply(int axis) {
  // A cleared axis is left alone, so the box keeps its last size.
  if (!Fixes(axis)) return;
  RectTransform::Of(gameObject())
      ->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  Preferred(axis));
}

}  // namespace engine

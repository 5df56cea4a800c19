/*
 * Writes the layout group's preferred size into the box of the same object, on the axes set to
 * PreferredSize; without a group nothing changes.
 */
#include "engine/present/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/LayoutElement.h"
#include "engine/present/ui/LayoutGroup.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  auto* group = GetComponent<LayoutGroup>();
  if (!group) return;
  Vector2 preferred = group->PreferredSize();
  // The object's own asked size wins over what its children add up to.
  if (const auto* element = GetComponent<LayoutElement>()) {
    // Axis 0 is the width and 1 the height. Each is replaced on its own, so an element can fix one
    // while the group's figure stands for the other.
    if (element->Fixes(0)) preferred.x = element->preferredWidth();
    if (element->Fixes(1)) preferred.y = element->preferredHeight();
  }
  RectTransform* rt = RectTransform::Of(gameObject());
  if (horizontalFit_ == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit_ == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine

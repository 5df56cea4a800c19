/*
 * Works with a main and a cross axis index instead of x and y, so the same code serves rows and
 * columns. PreferredSize adds up the children's current sizes along the main axis and takes the
 * largest across it. PlaceChildren finds the room to share, settles every size, and only then
 * moves a cursor along the main axis, because the alignment needs the total of the final sizes.
 */
#include "engine/present/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/present/ui/LayoutElement.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/VectorAxis.h"

namespace engine {
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  int main = MainAxis();
  std::vector<RectTransform*> children = RectChildren();
  Vector2 total;
  for (RectTransform* child : children) {
    Vector2 s = child->size();
    AxisOf(total, main) += AxisOf(s, main);
    AxisOf(total, 1 - main) = std::max(AxisOf(total, 1 - main), AxisOf(s, 1 - main));
  }
  // Without the check, size() - 1 on an empty list would wrap round to a huge unsigned number.
  if (!children.empty()) AxisOf(total, main) += spacing_ * static_cast<float>(children.size() - 1);
  RectOffset p = padding();
  return {total.x + p.left + p.right, total.y + p.top + p.bottom};
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren() {
  std::vector<RectTransform*> children = RectChildren();
  if (children.empty()) return;
  int main = MainAxis();
  int cross = 1 - main;
  Vector2 inner = InnerSize();
  float n = static_cast<float>(children.size());
  // A child that asks for its own size keeps it; the others share what is left.
  auto fixes = [](RectTransform* child, int axis) {
    const auto* element = child->GetComponent<LayoutElement>();
    return element && element->Fixes(axis);
  };
  // With an inner size of 300, spacing 10 and three children, one of them fixed at 80, room ends
  // at 300 - 20 - 80 = 200 and the other two share 100 each.
  float sharing = 0, room = AxisOf(inner, main) - spacing_ * (n - 1);
  for (RectTransform* child : children) {
    if (fixes(child, main)) {
      room -= AxisOf(child->size(), main);
    } else {
      ++sharing;
    }
  }
  float shared = sharing > 0 ? room / sharing : 0;

  std::vector<Vector2> sizes;
  float used = spacing_ * (n - 1);
  for (RectTransform* child : children) {
    Vector2 s = child->size();
    // A child keeps its current size on an axis unless the group both controls and expands that
    // axis and no LayoutElement fixes it.
    if (Controls(main) && Expands(main) && !fixes(child, main)) AxisOf(s, main) = shared;
    if (Controls(cross) && Expands(cross) && !fixes(child, cross)) AxisOf(s, cross) = AxisOf(inner, cross);
    used += AxisOf(s, main);
    sizes.push_back(s);
  }

  Vector2 align = AnchorFraction(childAlignment());
  RectOffset p = padding();
  Vector2 start{p.left, p.top};
  // The alignment fraction splits the space left over: with 40 unused and a fraction of 0.5, the
  // first child starts 20 past the padding.
  float cursor = AxisOf(start, main) + (AxisOf(inner, main) - used) * AxisOf(align, main);
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 offset;
    AxisOf(offset, main) = cursor;
    AxisOf(offset, cross) = AxisOf(start, cross) + (AxisOf(inner, cross) - AxisOf(sizes[i], cross)) * AxisOf(align, cross);
    children[i]->SetRectFromParentTopLeft(offset, sizes[i]);
    cursor += AxisOf(sizes[i], main) + spacing_;
  }
}

}  // namespace engine

#pragma once

#include "engine/present/ui/LayoutGroup.h"

namespace engine {

// Children in one row or column, spacing apart, from the top-left corner inside the padding
// and shifted by the child alignment. With a child-control flag the layout sets that size of
// the children: with force-expand they share the room (main axis) or fill it (cross axis);
// without, they keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool childControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool on) { controlWidth_ = on; }
  bool childControlHeight() const { return controlHeight_; }
  void SetChildControlHeight(bool on) { controlHeight_ = on; }
  bool childForceExpandWidth() const { return expandWidth_; }
  void SetChildForceExpandWidth(bool on) { expandWidth_ = on; }
  bool childForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpandHeight(bool on) { expandHeight_ = on; }

  Vector2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void PlaceChildren() override;

 private:
  // Main axis 0 = x for a row, y for a column.
  int MainAxis() const { return vertical_ ? 1 : 0; }
  bool Controls(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
  bool Expands(int axis) const { return axis == 0 ? expandWidth_ : expandHeight_; }

  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = true;
  bool expandHeight_ = true;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

// The size a layout is to give its object, per axis (below 0: none asked). Setting one sizes the
// object's box at once, so the layouts around it see the change; the parent's layout group then
// keeps that size where it would otherwise stretch the child, and a ContentSizeFitter on the
// same object fits that axis to it instead of to its own layout group.
class LayoutElement : public Component {
 public:
  static constexpr float kNone = -1;

  float preferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float width);
  float preferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float height);
  // The preferred size on axis 0 (width) or 1 (height), or kNone.
  float Preferred(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
  bool Fixes(int axis) const { return Preferred(axis) >= 0; }

 private:
  void Apply(int axis);

  float preferredWidth_ = kNone;
  float preferredHeight_ = kNone;
};

}  // namespace engine

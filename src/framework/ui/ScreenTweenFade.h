#pragma once

#include "engine/present/tween/Ease.h"

namespace engine {
class Transform;
}

namespace Quorlan::UI::Navbar {

// What the scale and slide transitions share: stopping the tweens on a screen, the optional
// canvas-group fade (game time) and putting the alpha back at the end.
class ScreenTweenFade {
 public:
  // Stops every tween on the target's object without completing it.
  static void StopTweens(engine::Transform& target);
  // From the group's alpha (a group is added when missing) to 1, or 0 when out.
  static void Fade(engine::Transform& target, bool out, float duration, engine::Ease ease);
  // Alpha 1 when the target has a canvas group.
  static void RestoreAlpha(engine::Transform& target);
};

}  // namespace Quorlan::UI::Navbar

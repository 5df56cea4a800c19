#pragma once

#include "engine/present/tween/Ease.h"
#include "framework/ui/UITransition.h"

namespace Quorlan::UI::Navbar {

// Slides the screen in from one side (to its anchored position 0, 0) or out to it, on unscaled
// time, and puts it back where it was when the slide began. The optional fade is on game time.
class SlideScreenTransition : public Tessarine::UIFramework::UITransition {
 public:
  enum class Position { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

  bool isOutAnimation = false;
  float duration = 0.5f;
  bool doFade = false;
  float fadeDurationPercent = 0.5f;
  engine::Ease ease = engine::Ease::Linear;

  Position Origin() const { return origin; }
  void SetOrigin(Position value) { origin = value; }

  void Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) override;

 private:
  Position origin = Position::Left;
};

}  // namespace Quorlan::UI::Navbar

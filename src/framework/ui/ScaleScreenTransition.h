#pragma once

#include "engine/present/tween/Ease.h"
#include "framework/ui/UITransition.h"

namespace Quorlan::UI::Navbar {

// In: stretches the screen from a thin line, x first over duration x xYSplit, then y over
// duration - xYSplit. Out: shrinks it to 0. Unscaled time; the optional fade runs on game time.
class ScaleScreenTransition : public Tessarine::UIFramework::UITransition {
 public:
  bool isOutAnimation = false;
  float duration = 0.5f;
  bool doFade = false;
  float fadeDurationPercent = 0.5f;
  engine::Ease ease = engine::Ease::Linear;
  float xYSplit = 0.25f;

  void Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) override;
};

}  // namespace Quorlan::UI::Navbar

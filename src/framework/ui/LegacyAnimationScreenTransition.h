#pragma once

#include "engine/core/Coroutine.h"
#include "engine/present/anim/LegacyAnimation.h"
#include "framework/ui/UITransition.h"

namespace Quorlan::UI::Navbar {

// Plays one clip on the screen's legacy clip player (forwards or backwards) and calls back
// after the clip's length of game time.
class LegacyAnimationScreenTransition : public Tessarine::UIFramework::UITransition {
 public:
  engine::AnimationClip clip;
  bool playReverse = false;

  void Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) override;

 private:
  engine::Routine WaitForClip(float seconds);

  std::function<void()> _callback;
  engine::Coroutine _wait;
};

}  // namespace Quorlan::UI::Navbar

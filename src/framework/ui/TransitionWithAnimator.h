#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/present/anim/Animator.h"
#include "framework/ui/TransitionWithAnimatorStateNames.h"
#include "framework/ui/UITransition.h"

namespace Tessarine::UIFramework {

// Plays the screen's "Show" or "Hide" animator state on unscaled time and calls back once the
// state has played through or the machine left it. A new Animate drops the pending callback.
class TransitionWithAnimator : public UITransition {
 public:
  TransitionWithAnimatorStateNames StateName = TransitionWithAnimatorStateNames::Show;

  void Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) override;

 private:
  bool StillPlaying(bool& atEnd) const;
  engine::Routine WaitForEnd();

  engine::Ref<engine::Animator> _animator;
  std::function<void()> _finishCallback;
  engine::Coroutine _wait;
};

}  // namespace Tessarine::UIFramework

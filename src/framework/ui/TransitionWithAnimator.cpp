#include "framework/ui/TransitionWithAnimator.h"

#include "engine/core/GameObject.h"

namespace Tessarine::UIFramework {

void TransitionWithAnimator::Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) {
  _animator = target.gameObject()->GetComponent<engine::Animator>();
  _finishCallback = std::move(onTransitionCompleteCallback);
  if (engine::Animator* animator = _animator.Get()) {
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Play applies the state at once: the zero-time evaluation.
    animator->Play(StateNameText(StateName), 0, 0);
  }
  if (_wait) StopCoroutine(_wait);
  _wait = StartCoroutine(WaitForEnd());
}

// The engine's animator holds a non-looping state at 1 once it has played through.
bool TransitionWithAnimator::StillPlaying() const {
  engine::Animator* animator = _animator.Get();
  if (!animator) return false;
  engine::Animator::StateInfo info = animator->GetCurrentStateInfo(0);
  if (!info.IsName(StateNameText(StateName))) return false;
  return info.loop ? info.normalizedTime <= 1 : info.normalizedTime < 1;
}

engine::Routine TransitionWithAnimator::WaitForEnd() {
  while (StillPlaying()) {
    engine::NextFrame next;
    co_await next;
  }
  std::function<void()> done = std::move(_finishCallback);
  _finishCallback = nullptr;
  if (done) done();
}

}  // namespace Tessarine::UIFramework

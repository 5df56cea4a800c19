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

// Still playing while the state's normalised time is at most 1. The engine's animator holds a
// non-looping state at 1 once it has played through, so the check that first finds it at 1
// still counts as playing; the next one sees it past its end.
bool TransitionWithAnimator::StillPlaying(bool& atEnd) const {
  engine::Animator* animator = _animator.Get();
  if (!animator) return false;
  engine::Animator::StateInfo info = animator->GetCurrentStateInfo(0);
  if (!info.IsName(StateNameText(StateName))) return false;
  if (info.loop || info.normalizedTime < 1) return info.normalizedTime <= 1;
  if (atEnd) return false;
  atEnd = true;
  return true;
}

engine::Routine TransitionWithAnimator::WaitForEnd() {
  bool atEnd = false;
  while (StillPlaying(atEnd)) {
    engine::NextFrame next;
    co_await next;
  }
  std::function<void()> done = std::move(_finishCallback);
  _finishCallback = nullptr;
  if (done) done();
}

}  // namespace Tessarine::UIFramework

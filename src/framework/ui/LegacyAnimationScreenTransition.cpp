/*
 * Starts a clip on the target's animation component and times its end with a coroutine, not with a
 * signal from the player. One callback slot and one wait are kept, so a new Animate first stops a
 * running wait and reports the earlier transition as complete.
 */
#include "framework/ui/LegacyAnimationScreenTransition.h"

#include "engine/core/GameObject.h"
#include "framework/log/GameLog.h"

namespace Quorlan::UI::Navbar {

void LegacyAnimationScreenTransition::Animate(engine::Transform& target,
                                              std::function<void()> onTransitionCompleteCallback) {
  if (_wait.IsRunning()) {
    _wait.Stop();
    std::function<void()> pending = std::move(_callback);
    // Cleared explicitly, since a moved-from std::function isn't guaranteed to be empty.
    _callback = nullptr;
    if (pending) pending();
  }
  auto* animation = target.gameObject()->GetComponent<engine::LegacyAnimation>();
  if (!animation) {
    GameLog::LogError("LegacyAnimationScreenTransition",
                      "No Animation component in " + target.gameObject()->name() + " (Transform)", target.gameObject());
    // Without a player the transition still reports completion, at once, so the caller isn't left
    // waiting.
    if (onTransitionCompleteCallback) onTransitionCompleteCallback();
    return;
  }
  animation->SetClip(clip);
  for (engine::LegacyAnimation::State& state : animation->states()) {
    // A 2-second clip in reverse starts at time 2 with speed -1.
    state.time = playReverse ? state.clip.length : 0;
    state.speed = playReverse ? -1 : 1;
  }
  animation->Play();
  _callback = std::move(onTransitionCompleteCallback);
  _wait = StartCoroutine(WaitForClip(clip.length));
}

engine::Routine LegacyAnimationScreenTransition::WaitForClip(float seconds) {
  engine::WaitForSeconds wait{seconds};
  co_await wait;
  std::function<void()> done = std::move(_callback);
  _callback = nullptr;
  if (done) done();
}

}  // namespace Quorlan::UI::Navbar

/*
 * Fades a canvas group with a per-frame coroutine that counts a timer down and then calls back.
 * Animate sets up the group, end values and timer before starting it, and settles any fade still
 * running first.
 */
#include "framework/ui/SimpleFadeTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Quorlan::UI {

void SimpleFadeTransition::Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) {
  if (_fade.IsRunning()) {
    // The interrupted fade ends where it was going and reports.
    _fade.Stop();
    if (engine::CanvasGroup* old = _group.Get()) old->SetAlpha(_end);
    std::function<void()> previous = std::move(_callback);
    _callback = nullptr;
    if (previous) previous();
  }
  engine::GameObject* object = target.gameObject();
  engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
  if (!group) group = object->AddComponent<engine::CanvasGroup>();
  _group = group;
  _callback = std::move(onTransitionCompleteCallback);
  _start = fadeOut ? 1.f : 0.f;
  _end = fadeOut ? 0.f : 1.f;
  group->SetAlpha(_start);
  _timer = fadeDuration;
  _fade = StartCoroutine(Fade());
}

engine::Routine SimpleFadeTransition::Fade() {
  while (true) {
    engine::NextFrame next;
    co_await next;
    engine::CanvasGroup* group = _group.Get();
    // Tested before the division below, so a zero fadeDuration finishes on the first resumed frame
    // without dividing.
    if (_timer <= 0) {
      if (group) group->SetAlpha(1);
      break;
    }
    _timer -= engine::Time::deltaTime();
    // Fading in over 0.5 s with 0.125 s left gives 1 + (0 - 1) * 0.25 = 0.75; the clamp stops a
    // long frame from overshooting.
    if (group) group->SetAlpha(_end + (_start - _end) * std::clamp(_timer / fadeDuration, 0.f, 1.f));
  }
  std::function<void()> done = std::move(_callback);
  _callback = nullptr;
  if (done) done();
}

}  // namespace Quorlan::UI

/*
 * Animates a screen's scale with tweens, optionally alongside a fade, then calls back and restores
 * full scale and alpha. Going in takes two chained tweens, going out a single one, and both end in
 * the same finish step.
 */
#include "framework/ui/ScaleScreenTransition.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "framework/ui/ScreenTweenFade.h"

namespace Quorlan::UI::Navbar {

void ScaleScreenTransition::Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) {
  // Must precede Fade, whose tween is tagged with this target and would be stopped too.
  ScreenTweenFade::StopTweens(target);
  if (doFade) ScreenTweenFade::Fade(target, isOutAnimation, duration * fadeDurationPercent, ease);
  engine::Transform* t = &target;
  auto finish = [t, done = std::move(onTransitionCompleteCallback)] {
    // On the way out, the callback runs while the screen is still shrunk, before its scale is
    // restored.
    if (done) done();
    t->SetLocalScale({1, 1, 1});
    ScreenTweenFade::RestoreAlpha(*t);
  };
  if (isOutAnimation) {
    engine::Tweens::Scale(target, 0.f, duration)->SetEase(ease)->SetUpdate(true)->OnComplete(finish);
    return;
  }
  target.SetLocalScale({0, 0.02f, 0});
  float yDuration = duration - xYSplit;
  engine::Ease e = ease;
  engine::Tweens::ScaleX(target, 1, duration * xYSplit)
      ->SetEase(ease)
      ->SetUpdate(true)
      ->OnComplete([t, e, yDuration, finish] {
        engine::Tweens::ScaleY(*t, 1, yDuration)->SetEase(e)->SetUpdate(true)->OnComplete(finish);
      });
}

}  // namespace Quorlan::UI::Navbar

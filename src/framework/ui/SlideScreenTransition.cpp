/*
 * Slides a screen between anchored position zero and a point one screen size away on the chosen
 * side. The position found at the start is noted and put back once the tween has ended and the
 * callback has run.
 */
#include "framework/ui/SlideScreenTransition.h"

#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/UiTweens.h"
#include "framework/ui/ScreenTweenFade.h"

namespace Quorlan::UI::Navbar {

void SlideScreenTransition::Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) {
  ScreenTweenFade::StopTweens(target);
  engine::RectTransform* rect = engine::RectTransform::Of(target.gameObject());
  engine::Vector2 noted = rect->anchoredPosition();
  engine::Rect box = rect->rect();
  engine::Vector2 size{box.width, box.height};
  engine::Vector2 offset;
  // The distance is the screen's own size: an 800-wide screen with origin Left gets offset (-800,
  // 0).
  switch (origin) {
    case Position::Left: offset = {-size.x, 0}; break;
    case Position::Right: offset = {size.x, 0}; break;
    case Position::Top: offset = {0, size.y}; break;
    case Position::Bottom: offset = {0, -size.y}; break;
    case Position::None: break;
  }
  if (doFade) ScreenTweenFade::Fade(target, isOutAnimation, duration * fadeDurationPercent, ease);
  // Set at once, so the slide starts from its proper end: zero when going out, the offset when
  // coming in.
  rect->SetAnchoredPosition(isOutAnimation ? engine::Vector2{} : offset);
  engine::Transform* t = &target;
  engine::UiTweens::AnchorPos(*rect, isOutAnimation ? offset : engine::Vector2{}, duration)
      ->SetEase(ease)
      ->SetUpdate(true)
      ->OnComplete([t, noted, done = std::move(onTransitionCompleteCallback)] {
        // Called before the position is put back, so an outgoing screen is still at its offset
        // when the callback runs.
        if (done) done();
        engine::RectTransform::Of(t->gameObject())->SetAnchoredPosition(noted);
        ScreenTweenFade::RestoreAlpha(*t);
      });
}

}  // namespace Quorlan::UI::Navbar

/*
 * Builds tweens that drive one property of a UI widget towards a given end value. Each builder
 * hands Tweens::To a getter, a setter, the end value and the duration, then names the widget as
 * the tween's target. Both lambdas test the widget before use, so a step that finds it gone reads
 * zero and writes nothing.
 */
#include "engine/present/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {

TweenHandle UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  // Captured instead of the reference, which would dangle if the widget were destroyed while the
  // lambdas live on.
  Ref<Graphic> target = &graphic;
  return Tweens::To([target] { return target ? target->alpha() : 0.0f; },
                    [target](float a) {
                      if (target) target->SetAlpha(a);
                    },
                    alpha, duration)
      ->SetTarget(&graphic);
}

TweenHandle UiTweens::SizeDelta(RectTransform& rect, Vector2 size, float duration) {
  Ref<RectTransform> target = &rect;
  return Tweens::To([target] { return target ? target->sizeDelta() : Vector2{}; },
                    [target](Vector2 v) {
                      if (target) target->SetSizeDelta(v);
                    },
                    size, duration)
      ->SetTarget(&rect);
}

TweenHandle UiTweens::AnchorPos(RectTransform& rect, Vector2 position, float duration) {
  Ref<RectTransform> target = &rect;
  return Tweens::To([target] { return target ? target->anchoredPosition() : Vector2{}; },
                    [target](Vector2 v) {
                      if (target) target->SetAnchoredPosition(v);
                    },
                    position, duration)
      ->SetTarget(&rect);
}

}  // namespace engine

#pragma once

#include "engine/math/Vector2.h"
#include "engine/present/tween/Tween.h"

namespace engine {

class Graphic;
class RectTransform;

// Tweens of widget state, targeting the widget and dying with it (builders of the one tween
// library, like Tweens::Fade for sprites).
class UiTweens {
 public:
  static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
  static TweenHandle SizeDelta(RectTransform& rect, Vector2 size, float duration);
  static TweenHandle AnchorPos(RectTransform& rect, Vector2 position, float duration);
};

}  // namespace engine

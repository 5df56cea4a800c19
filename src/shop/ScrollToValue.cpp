#include "shop/ScrollToValue.h"

#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"

void ScrollToValue::ScrollTo(float value) {
  // A new target replaces the glide under way.
  engine::Tweens::Kill(&transform());
  engine::Tweens::MoveY(transform(), value, kDuration)->SetLink(this);
}

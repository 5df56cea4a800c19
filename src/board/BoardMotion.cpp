/*
 * Computes eased progress and applies it frame by frame in a coroutine.
 */
#include "board/BoardMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

float BoardEaseValue(BoardEase ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case BoardEase::OutBack: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      // Overshoots before it settles: t = 0.5 gives u = -0.5 and about 1.09, past the target.
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case BoardEase::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case BoardEase::Linear:
      break;
  }
  return t;
}

engine::Routine MoveLocalTo(engine::Ref<engine::GameObject> object, engine::Vector3 target, float duration,
                            BoardEase ease, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  if (!object) co_return;
  engine::Vector3 from = object->transform().localPosition();
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::NextFrame{};
    // The object can be destroyed during any wait, so it is tested again after each one.
    if (!object) co_return;
    elapsed += engine::Time::deltaTime();
    float k = BoardEaseValue(ease, duration > 0 ? elapsed / duration : 1.f);
    object->transform().SetLocalPosition(engine::Vector3::Lerp(from, target, k));
  }
  // Lands exactly on the target, and covers a duration of 0, which skips the loop.
  object->transform().SetLocalPosition(target);
}

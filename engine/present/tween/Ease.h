#pragma once

#include <algorithm>
#include <functional>

namespace engine {

// Named easing curves: map a time fraction in [0, 1] to a progress (0 at 0, 1 at 1 except for
// the flashes). The Penner formulas, with the usual parameters of fluent tween libraries.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

// Used by every tween that sets no ease of its own (sequences run linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// A custom curve: time fraction in, progress out.
using EaseFunction = std::function<float(float)>;

// The curve of an ease, on t already in [0, 1].
using EaseCurve = float (*)(float t, float overshootOrAmplitude, float period);
EaseCurve CurveOf(Ease ease);

// t is clamped to [0, 1].
// - Back: overshootOrAmplitude is the overshoot (1.70158 gives the classic 10 %).
// - Elastic: overshootOrAmplitude is the amplitude (below 1 counts as 1), period the period
//   (0 picks 0.3, or 0.45 for InOut).
// - Flash family: overshootOrAmplitude is the number of flashes n (rounded, at least 1). The time
//   is cut into n equal steps; odd steps rise 0 -> 1, even steps fall back 1 -> 0 along the same
//   curve (linear for Flash, quad-in for InFlash, quad-out for OutFlash, quad-in-out for
//   InOutFlash), so an odd count ends at 1 and an even count at 0. period, clamped to [-1, 1], is
//   the power: p > 0 fades the flashes out (the value is scaled by 1 - p*t), p < 0 fades them in
//   (scaled by 1 + p*(1 - t)), 0 keeps every flash full.
inline float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0) {
  return CurveOf(ease)(std::clamp(t, 0.f, 1.f), overshootOrAmplitude, period);
}

const char* EaseName(Ease ease);

}  // namespace engine

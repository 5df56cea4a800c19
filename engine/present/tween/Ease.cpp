/*
 * Holds the formula of each ease and a table that finds it by index. CurveFor maps an ease to a
 * function pointer, kCurves is filled from it at compile time, and CurveOf reads that table. All
 * curves share one signature, so those that need no extra arguments simply ignore them. The
 * formulas expect t in [0, 1]: Evaluate clamps it, but code that calls a curve from CurveOf
 * directly must do so itself.
 */
#include "engine/present/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// The second half is the first one turned about the midpoint. The factor 2^(power - 1) makes the
// halves meet at 0.5: for power 3, 4 * 0.125 = 0.5.
float InOutPower(float t, int power) {
  if (t < 0.5f) return std::pow(2.f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
  return 1.f - std::pow(-2.f * t + 2.f, static_cast<float>(power)) / 2.f;
}

// Four parabolas of equal steepness k, which is 2.75 squared, so the first arc reaches 1 exactly
// at t = 1 / 2.75. Each later arc is centred by shifting t, dips to its added constant and is back
// at 1 where it ends.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// The phase shift of the elastic sine for an amplitude of at least 1.
float ElasticShift(float& amplitude, float period) {
  // The amplitude is a reference, so the caller goes on with the raised value. The branch also
  // keeps the argument of asin within 1; period / 4 is what the general formula gives for
  // amplitude 1, as asin(1) is a quarter turn.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float a, float p) {
  // The ends are returned directly because the formula misses them slightly: with amplitude 1 and
  // period 0.3 it would give about -0.0005 at t = 0.
  if (t == 0 || t == 1) return t;
  if (p == 0) p = 0.3f;
  float s = ElasticShift(a, p);
  t -= 1;
  return -(a * std::pow(2.f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t == 0 || t == 1) return t;
  if (p == 0) p = 0.3f;
  float s = ElasticShift(a, p);
  return a * std::pow(2.f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
  if (t == 0 || t == 1) return t;
  if (p == 0) p = 0.3f * 1.5f;
  float s = ElasticShift(a, p);
  // Now t runs from -1 to 1. The negative part swells as in InElastic and the positive part dies
  // away as in OutElastic, each at half height.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.f, 10 * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// The -s term pulls the curve below 0 before it rises; with s = 0 it is plain t cubed.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
  // Each half is drawn at half height, so s must grow to keep the dip: with 1.70158 it stays at
  // about 10 % of the range.
  s *= 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float Flash(float t, float flashes, float power, float (*curve)(float)) {
  int n = std::max(1, static_cast<int>(std::lround(flashes)));
  // A time on a boundary belongs to the step that ends there, and the lower clamp covers t = 0,
  // where ceil gives 0. With 4 flashes and t = 0.3, t * n is 1.2, so step is 2, s is 0.2 and the
  // falling step reads curve(0.8).
  int step = std::clamp(static_cast<int>(std::ceil(t * n)), 1, n);
  float s = std::clamp(t * n - static_cast<float>(step - 1), 0.f, 1.f);
  float value = step % 2 == 1 ? curve(s) : curve(1 - s);
  power = std::clamp(power, -1.f, 1.f);
  // The two forms meet at power 0, where the factor is 1. At power 1 it falls from 1 to 0 over the
  // whole time; at -1 it climbs from 0 to 1.
  float amplitude = power >= 0 ? 1 - power * t : 1 + power * (1 - t);
  return value * amplitude;
}
float FlashLinear(float s) { return s; }
float FlashIn(float s) { return s * s; }
float FlashOut(float s) { return s * (2 - s); }
float FlashInOut(float s) { return InOutPower(s, 2); }

// Each ease's curve, by name: the table below is built from it once, at compile time.
constexpr EaseCurve CurveFor(Ease ease) {
  // clang-format off
  switch (ease) {
    // Lambdas without captures convert to plain function pointers, which lets the table be built
    // at compile time.
    case Ease::Linear: return [](float t, float, float) { return t; };
    case Ease::InSine: return [](float t, float, float) { return 1 - std::cos(t * kHalfPi); };
    case Ease::OutSine: return [](float t, float, float) { return std::sin(t * kHalfPi); };
    case Ease::InOutSine: return [](float t, float, float) { return -0.5f * (std::cos(kPi * t) - 1); };
    case Ease::InQuad: return [](float t, float, float) { return t * t; };
    case Ease::OutQuad: return [](float t, float, float) { return t * (2 - t); };
    case Ease::InOutQuad: return [](float t, float, float) { return InOutPower(t, 2); };
    case Ease::InCubic: return [](float t, float, float) { return t * t * t; };
    case Ease::OutCubic: return [](float t, float, float) { return 1 - std::pow(1 - t, 3.f); };
    case Ease::InOutCubic: return [](float t, float, float) { return InOutPower(t, 3); };
    case Ease::InQuart: return [](float t, float, float) { return std::pow(t, 4.f); };
    case Ease::OutQuart: return [](float t, float, float) { return 1 - std::pow(1 - t, 4.f); };
    case Ease::InOutQuart: return [](float t, float, float) { return InOutPower(t, 4); };
    case Ease::InQuint: return [](float t, float, float) { return std::pow(t, 5.f); };
    case Ease::OutQuint: return [](float t, float, float) { return 1 - std::pow(1 - t, 5.f); };
    case Ease::InOutQuint: return [](float t, float, float) { return InOutPower(t, 5); };
    // At t = 0 the power is 1/1024, not 0, so that end is set by hand; OutExpo does the same at t
    // = 1.
    case Ease::InExpo: return [](float t, float, float) { return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1)); };
    case Ease::OutExpo: return [](float t, float, float) { return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t); };
    case Ease::InOutExpo: return [](float t, float, float) {
      if (t == 0 || t == 1) return t;
      if (t < 0.5f) return 0.5f * std::pow(2.f, 20 * t - 10);
      return 0.5f * (2 - std::pow(2.f, -20 * t + 10));
    };
    case Ease::InCirc: return [](float t, float, float) { return 1 - std::sqrt(1 - t * t); };
    case Ease::OutCirc: return [](float t, float, float) { return std::sqrt(1 - (t - 1) * (t - 1)); };
    case Ease::InOutCirc: return [](float t, float, float) {
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      return 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    };
    case Ease::InElastic: return InElastic;
    case Ease::OutElastic: return OutElastic;
    case Ease::InOutElastic: return InOutElastic;
    // The Back functions take two arguments, so they need a wrapper; the elastic ones above
    // already have the full signature.
    case Ease::InBack: return [](float t, float s, float) { return InBack(t, s); };
    case Ease::OutBack: return [](float t, float s, float) { return OutBack(t, s); };
    case Ease::InOutBack: return [](float t, float s, float) { return InOutBack(t, s); };
    // OutBounce reversed in both time and value. InOutBounce plays this form in its first half and
    // the plain one in its second, both at half size.
    case Ease::InBounce: return [](float t, float, float) { return 1 - OutBounce(1 - t); };
    case Ease::OutBounce: return [](float t, float, float) { return OutBounce(t); };
    case Ease::InOutBounce: return [](float t, float, float) {
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    };
    case Ease::Flash: return [](float t, float s, float p) { return Flash(t, s, p, FlashLinear); };
    case Ease::InFlash: return [](float t, float s, float p) { return Flash(t, s, p, FlashIn); };
    case Ease::OutFlash: return [](float t, float s, float p) { return Flash(t, s, p, FlashOut); };
    case Ease::InOutFlash: return [](float t, float s, float p) { return Flash(t, s, p, FlashInOut); };
  }
  // clang-format on
  return [](float t, float, float) { return t; };
}

// Relies on InOutFlash being the last enumerator; an ease added after it would miss the table.
constexpr size_t kEases = static_cast<size_t>(Ease::InOutFlash) + 1;

// Evaluate finds its curve by one look-up and calls it, where a switch over whole formulas paid
// for the jump and for the stack frame of its heaviest case on every ease.
constexpr auto kCurves = [] {
  std::array<EaseCurve, kEases> curves{};
  for (size_t i = 0; i < kEases; ++i) curves[i] = CurveFor(static_cast<Ease>(i));
  return curves;
}();
}  // namespace

EaseCurve CurveOf(Ease ease) {
  auto index = static_cast<size_t>(ease);
  // A value outside the table, including a negative one that wraps to a huge index, goes to
  // CurveFor, which ends in the linear curve.
  return index < kEases ? kCurves[index] : CurveFor(ease);
}

const char* EaseName(Ease ease) {
  // Matched by position, so the names must keep the order of the enum.
  static constexpr const char* kNames[] = {
      "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash"};
  auto index = static_cast<size_t>(ease);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace engine

/*
 * Works out all the kicks of a shake once, in the constructor, as evenly spaced keys between two
 * zeros, which At then only interpolates.
 */
#include "engine/present/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/util/Random.h"

namespace engine {
namespace {
// Points outside the unit ball are drawn again, as they would crowd the directions towards the
// cube's corners; points near zero have no usable direction.
Vector3 RandomDirection(Random::Generator& random) {
  for (;;) {
    Vector3 p(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
    float m = p.SqrMagnitude();
    if (m > 1e-4f && m <= 1) return p.Normalized();
  }
}
}  // namespace

ShakeCurve::ShakeCurve(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, int seed) {
  constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
  Random::Generator random(seed);
  int kicks = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
  randomness = std::clamp(randomness, 0.f, 180.f);
  const bool planar = strength.z == 0;
  keys_.push_back({});
  // Drawn even when the shake is not planar; adding or reordering draws changes the shake that a
  // seed gives.
  float angle = random.Range(0.f, 360.f);
  Vector3 direction = planar ? Vector3{} : RandomDirection(random);
  for (int i = 0; i < kicks; ++i) {
    if (planar) {
      if (i > 0) angle += 180 + random.Range(-randomness, randomness);
      direction = {std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad), 0};
    } else if (i > 0) {
      // At a randomness of 90 the random part weighs as much as the swing back.
      Vector3 turned = (-direction + RandomDirection(random) * (randomness / 90.f)).Normalized();
      direction = turned.SqrMagnitude() > 0 ? turned : -direction;
    }
    float fade = fadeOut ? 1 - static_cast<float>(i) / kicks : 1;
    keys_.push_back(Vector3::Scale(strength, direction) * fade);
  }
  keys_.push_back({});
}

Vector3 ShakeCurve::At(float fraction) const {
  if (fraction <= 0) return keys_.front();
  if (fraction >= 1) return keys_.back();
  float at = fraction * static_cast<float>(keys_.size() - 1);
  // Rounding can lift a fraction just below 1 to the last key, which has no key after it to blend
  // with.
  size_t i = std::min(static_cast<size_t>(at), keys_.size() - 2);
  return Vector3::Lerp(keys_[i], keys_[i + 1], at - static_cast<float>(i));
}

}  // namespace engine

/*
 * Interpolates between timed keys with cubic Hermite segments. The constructor sorts the keys
 * once, and the binary search in Evaluate depends on that order. Outside the key range the nearest
 * end value holds.
 */
#include "engine/present/tween/KeyframeCurve.h"

#include <algorithm>

namespace engine {

KeyframeCurve::KeyframeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in the order given.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time strictly between the first and last key has a key on either side, so next and next - 1
  // both exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t, t3 = t2 * t;
  // Tangents are slopes per unit of time, so span scales them to the segment. With zero tangents,
  // t = 0.5 gives the mean of both values.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * span * b.inTangent;
}

EaseFunction KeyframeCurve::Ease() const {
  // Captures a copy, so the function may outlive this curve.
  return [curve = *this](float t) { return curve.Evaluate(t); };
}

}  // namespace engine

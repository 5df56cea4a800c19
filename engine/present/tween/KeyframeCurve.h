#pragma once

#include <vector>

#include "engine/present/tween/Ease.h"

namespace engine {

// An easing curve held as data: keys of (time, value, in and out slope), cubic Hermite between two
// keys, flat before the first and after the last. Ease() hands it to a tween as its custom curve.
class KeyframeCurve {
 public:
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };

  KeyframeCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit KeyframeCurve(std::vector<Key> keys);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  // A copy of the curve as a tween's ease (the curve's value at the time fraction).
  EaseFunction Ease() const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine

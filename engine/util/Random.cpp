#include "engine/util/Random.h"

#include <algorithm>

namespace engine {

void Random::Generator::InitState(int seed) {
  constexpr uint32_t kMultiplier = 1812433253u;
  x_ = static_cast<uint32_t>(seed);
  y_ = kMultiplier * x_ + 1;
  z_ = kMultiplier * y_ + 1;
  w_ = kMultiplier * z_ + 1;
}

uint32_t Random::Generator::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

int Random::Generator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::Generator::Range(float min, float max) {
  float t = Value();
  // Written so that t = 0 and t = 1 give exactly min and max; the clamp absorbs rounding.
  float value = t * max + (1.f - t) * min;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Generator::Value() {
  constexpr uint32_t kMantissa = 0x7fffff;
  return static_cast<float>(NextUInt() & kMantissa) / static_cast<float>(kMantissa);
}

Vector2 Random::Generator::InsideUnitCircle() {
  for (;;) {
    Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.SqrMagnitude() <= 1.f) return p;
  }
}

void Random::InitState(int seed) { Global().InitState(seed); }

Random::Generator& Random::Global() {
  static Generator global;
  return global;
}

}  // namespace engine

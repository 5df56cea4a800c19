#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// World lengths as the integers the polygon clipper works in.
struct VectorEx {
  static constexpr double float2int64 = 100000.0;

  // Truncates towards zero; an infinite or not-a-number length gives the smallest integer rather
  // than an undefined conversion.
  // The product is a float, as the terrain's scene values are: 1% of 0.5 is 500 units, not 499.
  static int64_t ToInt64(float world) {
    float scaled = world * static_cast<float>(float2int64);
    if (!std::isfinite(scaled) || scaled >= 9.2e18f || scaled <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(scaled);
  }
  static float ToFloat(int64_t scaled) { return static_cast<float>(static_cast<double>(scaled) / float2int64); }
};

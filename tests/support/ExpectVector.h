#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector3.h"

// Component-wise closeness of two points, for results of float arithmetic. Large values (pixels)
// get a margin for float rounding on top of eps.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-4f) {
  auto margin = [eps](float v) { return eps + std::fabs(v) * 1e-6f; };
  EXPECT_NEAR(actual.x, expected.x, margin(expected.x));
  EXPECT_NEAR(actual.y, expected.y, margin(expected.y));
  EXPECT_NEAR(actual.z, expected.z, margin(expected.z));
}

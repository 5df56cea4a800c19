/*
 * An on/off flag and a first level, loaded from JSON or left at their defaults.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The daily spinning wheel.
struct SpinningWheelConfig {
  bool SpinningWheel = true;
  int32_t FeatureStartsAtLevel = 2;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpinningWheelConfig, SpinningWheel, FeatureStartsAtLevel)

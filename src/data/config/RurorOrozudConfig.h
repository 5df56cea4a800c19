#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The ruror orozud ladder (green balls destroyed on weekdays).
struct RurorOrozudConfig {
  bool RurorOrozud = true;
  int32_t FeatureStartLevel = 81;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RurorOrozudConfig, RurorOrozud, FeatureStartLevel)

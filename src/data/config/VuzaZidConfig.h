#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The vuza zid tiers.
struct VuzaZidConfig {
  bool VuzaZid = true;
  int32_t FeatureStartLevel = 108;
  bool LongerDuration = false;  // the longer variant of the event's balance data
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VuzaZidConfig, VuzaZid, FeatureStartLevel, LongerDuration)

#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The monthly collectors pass.
struct CollectorsPassConfig {
  bool CollectorsPass = false;  // the pass runs
  int32_t FeatureStartLevel = 91;
  bool PreGameBoostersRewards = false;  // unused
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CollectorsPassConfig,
    CollectorsPass, FeatureStartLevel, PreGameBoostersRewards)

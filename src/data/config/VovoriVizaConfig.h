#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The vovori viza ladder (rockets triggered on weekends).
struct VovoriVizaConfig {
  bool VovoriViza = true;
  int32_t FeatureStartLevel = 82;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VovoriVizaConfig, VovoriViza, FeatureStartLevel)

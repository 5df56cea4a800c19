/*
 * A switch and a start level, both read from JSON with defaults for absent keys.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The weekend space mission race.
struct SpaceMissionConfig {
  bool SpaceMission = true;
  int32_t FeatureStartLevel = 92;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpaceMissionConfig, SpaceMission, FeatureStartLevel)

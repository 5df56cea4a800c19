/*
 * Two plain settings that load from JSON under their own member names.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Mini-game switches (unused).
struct MiniGamesConfig {
  bool MiniGame2 = false;
  int32_t EveryLevel = 10;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MiniGamesConfig, MiniGame2, EveryLevel)

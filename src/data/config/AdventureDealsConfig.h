#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The adventure deal offer.
struct AdventureDealsConfig {
  bool AdventureDeals = false;  // the offer runs
  int32_t AdventureDealsStartLevel = 40;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdventureDealsConfig, AdventureDeals, AdventureDealsStartLevel)

#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The market sale (even weeks).
struct MarketSaleConfig {
  bool MarketSale = true;
  int32_t FeatureStartLevel = 41;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarketSaleConfig, MarketSale, FeatureStartLevel)

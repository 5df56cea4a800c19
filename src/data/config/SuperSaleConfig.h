#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The super sale (odd weeks).
struct SuperSaleConfig {
  bool SuperSale = true;
  int32_t FeatureStartLevel = 42;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SuperSaleConfig, SuperSale, FeatureStartLevel)

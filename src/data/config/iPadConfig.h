/*
 * One JSON-backed flag that stays false unless the data sets it.
 */
#pragma once

#include "engine/util/Json.h"

// Tablet switches.
struct iPadConfig {
  bool ShowAppleLogin = false;  // unused
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(iPadConfig, ShowAppleLogin)

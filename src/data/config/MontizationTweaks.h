#pragma once

#include "engine/util/Json.h"

// Monetisation switches.
struct MontizationTweaks {
  bool PlaneMode = true;  // the offline-play gate stays in place
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MontizationTweaks, PlaneMode)

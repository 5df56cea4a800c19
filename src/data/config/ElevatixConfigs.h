#pragma once

#include "engine/util/Json.h"

// The live-operations adapter's switch: off by default.
struct ElevatixConfigs {
  bool Elevatix = false;  // the live-operations service is used
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ElevatixConfigs, Elevatix)

#pragma once

#include "engine/util/Json.h"

// Lives.
struct LiveConfig {
  bool NoRV = false;  // the no-lives pop-up offers no rewarded video
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LiveConfig, NoRV)

#pragma once

#include "engine/util/Json.h"

// Experience levels and leagues.
struct LeaguesConfig {
  bool Leagues = true;
  bool LeaguesV2 = true;  // the saved league index is used instead of one league per ten experience levels
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeaguesConfig, Leagues, LeaguesV2)

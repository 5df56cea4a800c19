/*
 * Plain settings read from JSON, where an absent member keeps the default given here.
 */
#pragma once

#include "engine/util/Json.h"

// Remote settings of the offline-play gate.
struct PlaneModeConfig {
  bool PlaneModeEnabled = true;
  int AllowedGames = 1;
  bool InGamePopupEnabled = true;
  float CheckConnectionInterval = 3.0f;
  float AutoReconnectInterval = 1.0f;
};
// A new member must be listed here too, or its JSON value is ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlaneModeConfig, PlaneModeEnabled, AllowedGames, InGamePopupEnabled,
                                                CheckConnectionInterval, AutoReconnectInterval)

#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Quest switches.
struct QuestsConfig {
  bool DailyQuests = false;  // daily quest reports are made
  bool WeeklyQuests = true;  // weekly quest reports are made and the weekly quests run
  int32_t FeatureStartsAtLevel = 4;  // first level of the weekly quests
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestsConfig, DailyQuests, WeeklyQuests, FeatureStartsAtLevel)

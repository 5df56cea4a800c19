#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Blitz battle; the switch is also read by the board and the level session.
struct BlitzBattleConfig {
  bool BlitzBattle = true;
  int32_t FeatureStartLevel = 111;
  float EasyMinimumProgressPerMinute = 0.0f;  // progress range per minute of generated opponents
  float EasyMaximumProgressPerMinute = 5.0f;
  float MediumMinimumProgressPerMinute = 5.0f;
  float MediumMaximumProgressPerMinute = 10.0f;
  float HardMinimumProgressPerMinute = 10.0f;
  float HardMaximumProgressPerMinute = 15.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BlitzBattleConfig,
    BlitzBattle, FeatureStartLevel, EasyMinimumProgressPerMinute, EasyMaximumProgressPerMinute,
    MediumMinimumProgressPerMinute, MediumMaximumProgressPerMinute, HardMinimumProgressPerMinute,
    HardMaximumProgressPerMinute)

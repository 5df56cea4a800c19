#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// More game-wide switches: onboarding strip and pre-game boosters.
struct GlobalConfig2 {
  int32_t NoSagaStart = 83;  // the onboarding strip shows while the next level is at most this
  bool PreBoostersv2 = false;  // pre-game boosters of the newer kind
  int32_t PreGameBoostersStartLevel = 105;
  int32_t PreGameBooster1 = 105;  // unlock level of the first pre-game booster
  int32_t PreGameBooster2 = 115;
  int32_t PreGameBooster3 = 125;
  int32_t PreGameHardSuperHardLabel = 105;  // first level that shows the hard and super-hard labels
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GlobalConfig2,
    NoSagaStart, PreBoostersv2, PreGameBoostersStartLevel, PreGameBooster1, PreGameBooster2, PreGameBooster3,
    PreGameHardSuperHardLabel)

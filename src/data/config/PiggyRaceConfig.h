/*
 * Holds the tunable numbers of the piggy race and maps each to a JSON key spelled like its member.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The piggy race.
struct PiggyRaceConfig {
  bool PiggyRace = true;
  int32_t FeatureStartLevel = 103;
  int32_t FeatureAnnouncedPriorHours = 0;  // unused
  int32_t ContestantsCount = 50;
  int32_t InitialCoins = 2500;
  int32_t CoinsAddedPerRank = 5;
  int32_t StarsPerRank = 60;
  float MinimumProgressPerHour = 0.07f;  // opponents' progress range per hour
  float MaximumProgressPerHour = 0.4f;
};
// A key absent from the JSON leaves the default above, so renaming a member silently drops its old
// key.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PiggyRaceConfig,
    PiggyRace, FeatureStartLevel, FeatureAnnouncedPriorHours, ContestantsCount, InitialCoins, CoinsAddedPerRank,
    StarsPerRank, MinimumProgressPerHour, MaximumProgressPerHour)

#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The episode race.
struct EpisodeRaceConfig {
  bool EpisodeRace = true;
  int32_t RaceStartingLevel = 12;
  int32_t DistanceRun = 14;  // levels of one race
  int32_t RaceCooldown = 1;  // unused
  float MinBotClearanceTime = 5.0f;  // opponents' clearance time range
  float MaxBotClearanceTime = 30.0f;
  bool EpisodeRaceStartFlag = true;  // unused
  bool EpisodeRaceTweakOptimization = true;  // race end variant
  int32_t RaceSkipCooldownLevels = 3;  // unused
  int32_t NextDayCooldownLevels = 1;  // unused
  bool EpisodeRaceSecondTweakOptimization = true;  // unused
  bool NoRVRace = false;  // the race without rewarded-video choices
  bool IsNewLevelRace = true;  // unused
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpisodeRaceConfig,
    EpisodeRace, RaceStartingLevel, DistanceRun, RaceCooldown, MinBotClearanceTime, MaxBotClearanceTime,
    EpisodeRaceStartFlag, EpisodeRaceTweakOptimization, RaceSkipCooldownLevels, NextDayCooldownLevels,
    EpisodeRaceSecondTweakOptimization, NoRVRace, IsNewLevelRace)

/*
 * Tuning of the trophy tournament, loaded from JSON key by key, with the values below standing in
 * for absent keys.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The trophy tournament.
struct TrophyTournamentConfig {
  bool TrophyTournament = true;
  int32_t FeatureStartLevel = 88;
  float MaximumAdvantageHours = 24.0f;  // largest head start of an opponent
  // The three bands meet end to end, 0 to 0.5, 0.5 to 1.5 and 1.5 to 3, so moving one edge without
  // its neighbour opens a gap or an overlap.
  float EasyMinimumProgressPerHour = 0.0f;  // progress range per hour of generated opponents
  float EasyMaximumProgressPerHour = 0.5f;
  float MediumMinimumProgressPerHour = 0.5f;
  float MediumMaximumProgressPerHour = 1.5f;
  float HardMinimumProgressPerHour = 1.5f;
  float HardMaximumProgressPerHour = 3.0f;
  float MinimumPlayingHours = 1.0f;  // unused
  float MaximumPlayingHours = 8.0f;  // unused
  float MinimumIdlingHours = 1.0f;  // unused
  float MaximumIdlingHours = 8.0f;  // unused
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrophyTournamentConfig,
    TrophyTournament, FeatureStartLevel, MaximumAdvantageHours, EasyMinimumProgressPerHour,
    EasyMaximumProgressPerHour, MediumMinimumProgressPerHour, MediumMaximumProgressPerHour,
    HardMinimumProgressPerHour, HardMaximumProgressPerHour, MinimumPlayingHours, MaximumPlayingHours,
    MinimumIdlingHours, MaximumIdlingHours)

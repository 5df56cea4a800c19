#pragma once

#include <cstdint>
#include <string>

#include "engine/util/Json.h"

// Main level track and link rules. The level session rewrites the switches per level.
struct DotsConfig {
  bool Enable = true;  // main-track level selection and looks
  bool DotsLevels = true;  // main-track levels ("DOTS/{0}") are played
  bool SquareConnect = true;  // a link may close a loop
  bool Boom1Ball = true;  // a bomb placed by touch clears one piece
  bool BoxHint = true;  // the idle hint
  bool WinStreak = true;
  int32_t WinStreakStart = 108;
  bool WeekEndWinStreak = true;  // the win streak runs on Saturdays and Sundays only
  std::string LevelMoves;  // JSON object: level number (text) -> move count
  std::string ReplaceLevel;  // JSON object: level number (text) -> [level name, application versions...]
  int32_t MechanicsSpawnLimitAfterGoal = 0;
  int32_t MaxLevels = 1135;  // 985 when GlobalConfig.OldControl
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DotsConfig,
    Enable, DotsLevels, SquareConnect, Boom1Ball, BoxHint, WinStreak, WinStreakStart, WeekEndWinStreak, LevelMoves,
    ReplaceLevel, MechanicsSpawnLimitAfterGoal, MaxLevels)

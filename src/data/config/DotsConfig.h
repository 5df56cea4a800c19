#pragma once

#include <cstdint>
#include <string>

// Main level track and link rules.
struct DotsConfig {
  bool Enable = true;
  bool DotsLevels = true;
  bool SquareConnect = true;
  bool Boom1Ball = true;
  bool BoxHint = true;
  bool WinStreak = true;
  int32_t WinStreakStart = 108;
  bool WeekEndWinStreak = true;
  std::string LevelMoves;
  std::string ReplaceLevel;
  int32_t MechanicsSpawnLimitAfterGoal = 0;
  int32_t MaxLevels = 1135;
};

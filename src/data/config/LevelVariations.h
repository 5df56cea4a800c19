#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Level variations of the level session.
struct LevelVariations {
  int32_t StartLevel = 100;
  bool WinStreakAllDays = false;  // the win streak runs every day
  bool HardLessMovesV2 = false;  // hard levels get fewer moves
  bool HardLessMovesReachedMaxV2 = false;  // start-up sets HardLessMovesStartV2 to DotsConfig.MaxLevels
  int32_t HardLessMovesStartV2 = 100;  // first level of the fewer-moves rule
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelVariations,
    StartLevel, WinStreakAllDays, HardLessMovesV2, HardLessMovesReachedMaxV2, HardLessMovesStartV2)

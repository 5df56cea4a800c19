#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Game-wide switches.
struct GlobalConfig {
  bool DailyNotification = true;  // unused
  bool MiniGame = true;  // some saga levels are played as mini-games
  int32_t MiniGameSpacing = 5;
  int32_t MiniGameStart = 1;
  bool OldControl = false;  // caps DotsConfig.MaxLevels at 985
  bool SkipIt = true;  // skip-it tickets
  int32_t SkipItStart = 98;
  bool LessVibrate = false;  // fewer haptic pulses; forced true at start-up
  int32_t NearMissThreshold = 3;  // a win with at most this many moves left is a near miss
  int32_t NearWinThreshold = 5;  // a loss with at most this many goal pieces left is a near win
  bool ChurnOptiV3 = false;  // unused
  bool EventsBatchV2 = true;  // unused
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GlobalConfig,
    DailyNotification, MiniGame, MiniGameSpacing, MiniGameStart, OldControl, SkipIt, SkipItStart, LessVibrate,
    NearMissThreshold, NearWinThreshold, ChurnOptiV3, EventsBatchV2)

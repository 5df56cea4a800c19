#pragma once

#include "engine/time/DateTime.h"

// What the rest of the game asks of the monthly collectors pass. (The pass itself, its tiers and
// screens, comes with the pass; these answer from the configuration and the device clock.)
class CollectorsPassUtils {
 public:
  static constexpr const char* kAccumulatedProgress = "COLLECTORS_PASS_ACCUMULATED_PROGRESS";
  static constexpr int kMaximumLives = 5;
  static constexpr int kMaximumLivesWithPass = 8;

  struct PassDates {
    engine::DateTime start;
    engine::DateTime end;
  };
  // 8 while the pass is switched on and its window is open, else 5.
  static int GetMaximumLives();
  // Now (device local time) lies inside this month's window.
  static bool IsCollectorsPassActive();
  // The 1st at 12:00 to the month's last day at 12:00, local time.
  static PassDates GetCurrentPassDates();
  // Overwrites the keys gained in play and not yet shown.
  static void SetAccumulatedProgress(int n);
};

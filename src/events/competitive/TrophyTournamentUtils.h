#pragma once

// The trophy tournament's entry that the level scene writes; the tournament adds it when the
// menu opens.
class TrophyTournamentUtils {
 public:
  static constexpr const char* kAccumulatedProgress = "TROPHY_TOURNAMENT_ACCUMULATED_PROGRESS";
  // Overwrites the entry with n.
  static void SetAccumulatedProgress(int n);
};

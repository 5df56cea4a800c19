#pragma once

// The space mission's entries that the level scene writes; the mission applies them when the
// menu opens.
class SpaceMissionUtils {
 public:
  static constexpr const char* kLevelWon = "SpaceMissionLevelWon";
  // Followed by the contestant number; the player is contestant 0.
  static constexpr const char* kContestantProgress = "SPACE_MISSION_CONTESTANT_PROGRESS_";

  static void SetSpaceMissionLevelWon(int value);
  // The player's (contestant 0) streak in the current phase.
  static void SetPlayerProgress(int n);
  static int GetPlayerProgress();
};

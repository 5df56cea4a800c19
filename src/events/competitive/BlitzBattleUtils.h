#pragma once

// The blitz battle's entry that the level scene writes; the battle adds it to the player's count
// when the menu opens.
class BlitzBattleUtils {
 public:
  static constexpr const char* kAccumulatedProgress = "BLITZ_BATTLE_ACCUMULATED_PROGRESS";
  // Overwrites the entry with n.
  static void SetAccumulatedProgress(int n);
};

#pragma once

#include <string>
#include <string_view>

// What the two mini-game sessions do alike as a level starts, is won or is lost: the analytics
// ("Draw Level Start" / "Draw Level End" with their level records), the records a win writes and
// the live events' side of a win or a loss. Each session calls these in its own order.
class MiniGameOutcome {
 public:
  static constexpr const char* kLevelTries = "LevelTries";
  static constexpr const char* kShowInAds = "ShowInAds";
  static constexpr const char* kLimitedNoAds = "LimitedNoAds";
  static constexpr int kTriesFromLevel = 7;

  // `GameData.Level`: the last saga level cleared (0 without a record).
  static int ClearedLevels();
  // The session wakes on saga level `levelNumber`: its try is counted from level 8 on, the
  // banner shows and the start is reported with the mini-game level and the definition id.
  static void Start(int levelNumber, int miniLevel, const std::string& levelDefinitionID);
  // "Draw Level End" and the end record (level = cleared + 1).
  static void ReportEnd(int miniLevel, const std::string& levelDefinitionID, bool win);
  // The level-finished record of `levelNumber`.
  static void ReportFinished(int levelNumber, const std::string& levelDefinitionID, bool win);

  // The first steps of a win: the banner goes, the gift and the paint are owed, the win sound.
  static void BeginWin();
  // `GameData.Level` = levelNumber, saved at once.
  static void SaveLevel(int levelNumber, std::string_view game);
  // A chest every tenth level and one life back, up to the pass's cap.
  static void CountChestAndLife(int levelNumber);
  // The live events' reports of a won mini-game level.
  static void GrantCollectibles();
  // The live events' side of a lost or abandoned level.
  static void ResetCollectibles();
  // The hours left of the timed no-ads period (0 when none runs).
  static int LimitedNoAdsHours();
};

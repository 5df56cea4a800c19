#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/CollectionRewardData.h"
#include "engine/core/ProcessContext.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "events/competitive/LiveEventContestant.h"

class PseudoPool;

// The blitz battle's store: a one-hour contest the player starts at most once a day, the player
// against four generated bots whose points are their rate times the minutes since the start
// (frozen at 60). The level scene writes the loop points of the last win here; the menu's
// manager adds them to the player. Contestant reads go to the preference store every time.
class BlitzBattleUtils {
 public:
  using BlitzBattleContestant = LiveEventContestant;

  static constexpr const char* PLAYER_HANDLER = LiveEventContestant::PLAYER_HANDLER;
  static constexpr int CONTESTANTS_COUNT = 5;
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 1.0f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.0f;
  static constexpr double kBattleMinutes = 60;
  static constexpr const char* kAccumulatedProgress = "BLITZ_BATTLE_ACCUMULATED_PROGRESS";
  static constexpr const char* kContestantName = "BLITZ_BATTLE_CONTESTANT_NAME_";
  static constexpr const char* kContestantProgress = "BLITZ_BATTLE_CONTESTANT_PROGRESS_";
  static constexpr const char* kContestantProgressPerMinute = "BLITZ_BATTLE_CONTESTANT_PROGRESS_PER_MINUTE_";
  // Spelled as the stored entries have it.
  static constexpr const char* kContestantPreviousProgress = "BLITZ_BATTLE_CONTESTANT_REVIOUS_PROGRESS_";

  // A copy of the manager's start time; the level scene reads the battle's status from it.
  static inline engine::ProcessStatic<engine::DateTime> BlitzBattleStartTime{engine::DateTime::MinValue};

  // The first-place bundle (a chest); the pre-game boosters one stands while PreBoostersv2 is on.
  static const CollectionRewardData& Rewards();
  static const CollectionRewardData& RewardsPreGameBoosters();
  static const CollectionRewardData& GetRewards();

  // (running, time left): time left = start + 1 h - now, running while it is above 0 s.
  static std::pair<bool, engine::TimeSpan> GetEventStatus();
  static std::pair<bool, engine::TimeSpan> GetEventStatus(engine::DateTime startTime);
  // More than one hour since the start (strictly).
  static bool IsOver(engine::DateTime startTime);

  static int GetContestantProgress(int index);
  static std::vector<BlitzBattleContestant> GetContestants(bool sort);
  static std::vector<BlitzBattleContestant> GetContestantsPreviousProgresses(bool sort);
  static void UpdatePreviousProgresses();
  static bool ProgressChanged();
  // 0-based place of that contestant in the sorted list; -1 when absent.
  static int GetContestantRank(int index);
  static int GetPlayerRank();
  // Writes a new battle's five contestants (easy, medium or hard bots at 40/40/20 %).
  static void GenerateContestants(const PseudoPool* pool);

  // Overwrites the entry with n.
  static void SetAccumulatedProgress(int n);
  static int GetAccumulatedProgress();
  static int GetPlayerProgress();
  static void SetPlayerProgress(int progress);
  static std::string GetContestantName(int index);
  static void SetContestantName(int index, const std::string& name);
  static float GetContestantProgressPerMinute(int index);
  static void SetContestantProgressPerMinute(int index, float rate);
  static int GetContestantPreviousProgress(int index);
  static void SetContestantPreviousProgress(int index, int progress);
};

#pragma once

#include <string>
#include <vector>

#include "core/CollectionRewardData.h"
#include "engine/core/ProcessContext.h"
#include "engine/time/DateTime.h"
#include "events/competitive/LiveEventContestant.h"
#include "events/competitive/LiveEventRewards.h"

class PseudoPool;

// The trophy tournament's store: two contests a week (Monday 00:00 to Wednesday 12:00, then to
// Saturday 00:00), the player against 49 generated bots whose trophies are a formula of the clock
// (an hourly rate less the idle spans of their map), the ranking and the two reward tables. The
// level scene writes the last win's trophies here; the menu's manager applies them.
class TrophyTournamentUtils {
 public:
  using TrophyTournamentContestant = LiveEventContestant;
  struct Window {
    engine::DateTime start = engine::DateTime::MinValue, end = engine::DateTime::MinValue;
    int index = -1;  // -1 on the weekend, 0 the first contest, 1 the second
  };

  static constexpr const char* PLAYER_HANDLER = LiveEventContestant::PLAYER_HANDLER;
  static constexpr int CONTESTANTS_COUNT = 50;
  static constexpr double EVENT_DURATION_DAYS = 2.5;
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0;
  static constexpr double kIdleMapHours = 60;  // the longest contest
  static constexpr const char* kAccumulatedProgress = "TROPHY_TOURNAMENT_ACCUMULATED_PROGRESS";
  static constexpr const char* kContestantName = "TROPHY_TOURNAMENT_CONTESTANT_NAME_";
  static constexpr const char* kContestantProgress = "TROPHY_TOURNAMENT_CONTESTANT_PROGRESS_";
  static constexpr const char* kContestantProgressPerHour = "TROPHY_TOURNAMENT_CONTESTANT_PROGRESS_PER_HOUR_";
  static constexpr const char* kIdlingMap = "TROPHY_TOURNAMENT_IDLING_MAP_";

  // Copies of the player's contest dates, written by the manager.
  static inline engine::ProcessStatic<engine::DateTime> TrophyTournamentStartDate{engine::DateTime::MinValue};
  static inline engine::ProcessStatic<engine::DateTime> TrophyTournamentEndDate{engine::DateTime::MinValue};

  static const LiveEventRewards::Table& Rewards();
  static const LiveEventRewards::Table& RewardsPreGameBoosters();
  // The table in force now; ranks past its end win nothing.
  static const LiveEventRewards::Table& GetRewards();

  // The contest window at now, given Saturday 00:00 of this week and the developer offset.
  static Window CurrentWindow(engine::DateTime now, engine::DateTime weekendStart, bool isWeekend,
                              int debugDeltaHours = 0);
  // The player's contest when joining now: from the window's start, at most maximumAdvantageHours
  // back, to the window's end.
  static Window JoinDates(const Window& window, engine::DateTime now, double maximumAdvantageHours);

  static void SetAccumulatedProgress(int n);
  static int GetAccumulatedProgress();
  static void SetPlayerProgress(int progress);
  static int GetPlayerProgress();
  static void SetContestantName(int index, const std::string& name);
  static std::string GetContestantName(int index);
  static void SetContestantProgressPerHour(int index, float rate);
  static float GetContestantProgressPerHour(int index);

  // Writes every contestant of a new contest (the pending trophies stay as they are).
  static void GenerateContestants(const PseudoPool* pool);
  static void GenerateIdlingMap(int index);
  // Idle hours of a bot by elapsed hours: a span counts from its start, its begun part only.
  static float GetIdlingHours(int index, float elapsedHours);
  static int GetContestantProgress(int index);
  static std::vector<TrophyTournamentContestant> GetContestants(bool sortContestants);
  static int GetPlayerRank();

  // An idle map number: at most two decimals, halves to even, in the device's culture; read back
  // in either separator (0 for text that holds no number).
  static std::string FormatHours(double hours);
  static double ParseHours(const std::string& text);
};

#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ProcessContext.h"
#include "engine/time/DateTime.h"

class PseudoPool;

// The piggy race's store: a weekend race (Friday 12:00 to Monday 00:00) for a pool of coins, the
// player against 49 bots with a head start and an hourly rate, all in ranks of 60 stars. Every
// star the level scene counts adds to the player here at once, joined or not (a join starts from
// 0); the menu's manager only shows what was earned. Reads go to the preference store every time.
class PiggyRaceUtils {
 public:
  // One contestant; the list position is the index in unsorted lists.
  struct PiggyRaceContestant {
    std::string Name;
    float Progress = 0;  // ranks
    bool operator==(const PiggyRaceContestant&) const = default;
  };

  static constexpr const char* PLAYER_HANDLER = "*";
  static constexpr float CONTESTANT_MINIMUM_ADVANTAGE = 0.25f;
  static constexpr float CONTESTANT_MAXIMUM_ADVANTAGE = 6.0f;
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0.5f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.0f;
  static constexpr float kRaceHours = 60;
  static constexpr const char* kAccumulatedProgress = "PIGGY_RACE_PLAYER_ACCUMULATED_PROGRESS";
  static constexpr const char* kContestantName = "PIGGY_RACE_CONTESTANT_NAME_";
  static constexpr const char* kContestantProgress = "PIGGY_RACE_CONTESTANT_PROGRESS_";
  static constexpr const char* kContestantAdvantage = "PIGGY_RACE_CONTESTANT_ADVANTAGE_PROGRESS_";
  static constexpr const char* kContestantProgressPerHour = "PIGGY_RACE_CONTESTANT_PROGRESS_PER_HOUR_";
  static constexpr const char* kContestantPreviousProgress = "PIGGY_RACE_CONTESTANT_PREVIOUS_PROGRESS_";

  // Percent of the pool by final position (1st at 0); they add up to 100.
  static const std::array<float, 50>& Shares();

  // A copy of the manager's Saturday 00:00 of the joined race; the bots' clock runs from it.
  static inline engine::ProcessStatic<engine::DateTime> WeekendStartDate{engine::DateTime::MinValue};

  static int ContestantsCount();
  static float GetContestantProgress(int index);
  static std::vector<PiggyRaceContestant> GetContestants(bool sort);
  static int GetPlayerRank();
  // The sorted current and previous lists; the current one becomes the stored snapshot (by
  // position). True when some position's stars differ.
  static std::tuple<bool, std::vector<PiggyRaceContestant>, std::vector<PiggyRaceContestant>> PreviousProgressesChanged();
  // Writes a new race's contestants (the player from 0, nothing pending).
  static void GenerateContestants(const PseudoPool* pool);
  // The pool: InitialCoins + floor(CoinsAddedPerRank x every contestant's ranks).
  static int GetCoinsPool();
  // The coins paid at a 0-based position of a pool.
  static int GetPlayerPrize(int position, int pool);
  static int GetPlayerPrize(int position) { return GetPlayerPrize(position, GetCoinsPool()); }
  // The share of a 0-based position as a row's bubble writes it: one decimal in the device's
  // culture, the whole part alone when that decimal is 0 ("10", "1.5").
  static std::string ShareText(int position);
  static int Stars(float progress);

  // One star counted by the level scene: m the level's difficulty multiplier, doubled under
  // double rewards for the player (not for what the menu shows).
  static void OnStarCollected(int multiplier, bool doubleRewards);

  static float GetPlayerProgress();
  static void SetPlayerProgress(float progress);
  static float GetPlayerAccumulatedProgress();
  static void SetPlayerAccumulatedProgress(float progress);
  static std::string GetContestantName(int index);
  static void SetContestantName(int index, const std::string& name);
  static void SetContestantAdvantageProgress(int index);
  static float GetContestantAdvantageProgress(int index);
  static void SetContestantProgressPerHour(int index, float rate);
  static float GetContestantProgressPerHour(int index);
  static void SetContestantPreviousProgress(int index, float progress);
  static float GetContestantPreviousProgress(int index);
};

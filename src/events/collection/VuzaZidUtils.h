#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ProcessContext.h"
#include "core/CollectionRewardData.h"

// The vuza zid store: the weekday event of ten tiers of won levels, each paying a gift, with
// three coffees between the player and a setback to the last tier reached. How many wins the
// tiers ask for and how rich the gifts are follows a balance index (-2..4) that moves after each
// event with the player's record. The level scene, the mini-games and the quit warning reach the
// event here.
class VuzaZidUtils {
 public:
  static constexpr const char* FARM_DAYS_PROGRESS = "FARM_DAYS_PROGRESS";
  static constexpr const char* FARM_DAYS_REWARD_CLAIMED = "FARM_DAYS_REWARD_CLAIMED_{0}";  // {0}: tier 0..9
  static constexpr const char* FARM_DAYS_COFFEES = "FARM_DAYS_COFFEES";
  static constexpr const char* FARM_DAYS_PREVIOUS_COFFEES = "FARM_DAYS_PREVIOUS_COFFEES";
  static constexpr const char* FARM_DAYS_PLAY_INDICATOR_ANIMATION = "FARM_DAYS_INDICATOR_ANIMATION_PLAYED";
  static constexpr const char* kBalanceIndex = "VuzaZidBalanceIndex";
  static constexpr const char* kWinStreak = "VuzaZidWinStreak";
  static constexpr const char* kLoseStreak = "VuzaZidLoseStreak";
  static constexpr int MAXIMUM_COFFEES_COUNT = 3;
  static constexpr int TIERS_COUNT = 10;
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0.5f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.5f;
  static constexpr int BALANCE_LOWEST_INDEX = -2;
  static constexpr int BALANCE_LOW_INDEX = -1;
  static constexpr int LAUNCH_BALANCE_INDEX = 0;
  static constexpr int BALANCE_MEDIUM_INDEX = 1;
  static constexpr int BALANCE_HIGH_INDEX = 2;
  static constexpr int BALANCE_HIGHER_INDEX = 3;
  static constexpr int BALANCE_HIGHEST_INDEX = 4;

  // Copied in by the event's menu component for the level scene; fresh in each run.
  static inline engine::ProcessStatic<bool> VuzaZidStarted{false};
  static inline engine::ProcessStatic<bool> IsFinished{false};
  static inline engine::ProcessStatic<int> VuzaZidBalanceIndex{0};

  // Cumulative wins for tiers 1 to 10; the last is the event's maximum.
  static const std::vector<int>& Levels_20();
  static const std::vector<int>& Levels_30();
  static const std::vector<int>& Levels_40();
  static const std::vector<int>& Levels_50();
  static const std::vector<int>& Levels_60();
  static const std::vector<int>& Levels_80();
  static const std::vector<int>& Levels_100();
  static const std::vector<int>& Levels_120();
  static const std::vector<int>& Levels_160();
  static const std::vector<int>& Levels_200();
  // The gifts of tiers 1 to 10.
  static const std::vector<CollectionRewardData>& Rewards_Lowest();
  static const std::vector<CollectionRewardData>& Rewards_Low();
  static const std::vector<CollectionRewardData>& LaunchRewards();
  static const std::vector<CollectionRewardData>& Rewards_Medium();
  static const std::vector<CollectionRewardData>& Rewards_High();
  static const std::vector<CollectionRewardData>& Rewards_Higher();
  static const std::vector<CollectionRewardData>& Rewards_Highest();

  // The thresholds and gifts of a balance index (an unknown one reads as the launch index); the
  // thresholds of twice the total while VuzaZidConfig.LongerDuration is on.
  static std::pair<const std::vector<int>&, const std::vector<CollectionRewardData>&> GetBalanceData(
      int BalanceIndex);

  static int GetProgress();
  static void SetProgress(int Progress);
  // One more won level, also waiting to be shown on the menu's indicator.
  static void IncreaseProgress();
  // A lost level: nothing while the progress stands on a tier reached; else one coffee less, and
  // the last coffee's loss sets the progress back to that tier with the coffees refilled.
  static void DecreaseCoffees();
  // The highest threshold at or below the progress (0 before the first), by VuzaZidBalanceIndex.
  static int GetFixedProgress();
  static int GetCoffees();  // MAXIMUM_COFFEES_COUNT before any event wrote it
  static void SetCoffees(int Coffees);
  static int GetPreviousCoffees();
  static void SetPreviousCoffees(int Coffees);
  // The preference key of a tier's claimed flag.
  static std::string ClaimedKey(int RewardIndex);
  static void SetRewardClaimed(int RewardIndex, bool IsClaimed);
  static bool IsRewardClaimed(int RewardIndex);
  static void SetPlayIndicatorAnimation(bool PlayAnimation);
  static bool GetPlayIndicatorAnimation();

  // The balance after an event: the index with its win and lose streaks.
  struct Balance {
    int WinStreak = 0;
    int LoseStreak = 0;
    int Index = LAUNCH_BALANCE_INDEX;
    bool operator==(const Balance&) const = default;
  };
  static Balance NextBalance(Balance balance, bool finished);
  // Reads the three balance entries, moves them by the event's end and writes them back.
  static void ApplyBalance(bool finished);
  static Balance GetBalance();
};

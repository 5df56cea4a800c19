#pragma once

#include <array>

#include "engine/time/DateTime.h"
#include "core/CollectionRewardData.h"

// The monthly collectors pass as the rest of the game sees it: its window, keys and tiers, claim
// flags, reward tracks and the reset at the end of a pass. Keys from won levels climb 31 tier
// rows (0 to 30), each with a free and a premium reward; keys past the last row fill a bank of
// bonus coins (at most 2,500, paid when the pass ends). Everything lives in integer preference
// entries (a missing one reads 0); the window is worked out from the device's local clock on
// every call, with no stored schedule.
class CollectorsPassUtils {
 public:
  static constexpr const char* COLLECTORS_LUCK_BUNDLE_ID = "com.pemberlin.orbilune.deradovuvizire";
  static constexpr const char* COLLECTORS_PASS_PROGRESS = "COLLECTORS_PASS_PROGRESS";
  static constexpr const char* COLLECTORS_PASS_ACCUMULATED_PROGRESS = "COLLECTORS_PASS_ACCUMULATED_PROGRESS";
  static constexpr const char* COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED = "COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED_{0}";
  static constexpr const char* COLLECTORS_PASS_PREMIUM_TIER_CLAIMED = "COLLECTORS_PASS_PREMIUM_TIER_CLAIMED_{0}";
  static constexpr const char* COLLECTORS_PASS_END_PROCESSED = "COLLECTORS_PASS_END_PROCESSED";
  static constexpr int GOLDEN_FRAME_ID = -999;
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0.5f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.5f;
  static constexpr int MAXIMUM_LIVES = 5;
  static constexpr int MAXIMUM_LIVES_COLLECTORS_PASS = 8;
  static constexpr int LAST_TIER_KEYS = 10;
  static constexpr int LAST_TIER_COINS = 100;
  static constexpr int LAST_TIER_TOTAL_COINS = 2500;
  static constexpr int TIERS_COUNT = 31;

  using Track = std::array<CollectionRewardData, TIERS_COUNT>;

  // Keys leading from row i to row i + 1 (they add up to 556).
  static const std::array<int, TIERS_COUNT - 1>& KeysPerTier();
  // The reward tracks by row; the PreGameBoosters pair stands in while GlobalConfig2.PreBoostersv2 is on.
  static const Track& FreemiumTiers();
  static const Track& PremiumTiers();
  static const Track& FreemiumTiersPreGameBoosters();
  static const Track& PremiumTiersPreGameBoosters();

  struct PassDates {
    engine::DateTime start;  // the 1st of this month at 12:00, local
    engine::DateTime end;    // the month's last day at 12:00, local
  };
  struct TierInfo {
    int CurrentTier = 0;      // highest row reached
    float KeysInTier = 0;     // keys gathered toward the next row (toward the next bank step on row 30)
    int KeysOfTier = 1;       // keys that row (or bank step) takes
    int BonusCoins = 0;       // coins in the bank
    bool IsFinished = false;  // the bank is full
  };
  struct Tier {
    bool FreemiumClaimed = false;
    bool PremiumClaimed = false;
    const CollectionRewardData* Freemium = nullptr;
    const CollectionRewardData* Premium = nullptr;
  };

  static PassDates GetCurrentPassDates();
  // Now lies inside this month's window, both ends included.
  static bool IsCollectorsPassActive();
  // Tier information at OverrideProgress keys (fractions allowed), or at the stored progress
  // when it is negative.
  static TierInfo GetTierInfo(float OverrideProgress);
  // The claim flags and rewards of row TierIndex (0 to 30).
  static Tier GetTier(int TierIndex);

  static int GetProgress();
  static void SetProgress(int Progress);
  static int GetAccumulatedProgress();
  // Overwrites the keys of the last won level.
  static void SetAccumulatedProgress(int AccumulatedProgress);
  static bool GetFreemiumTierClaimed(int TierIndex);
  static void SetFreemiumTierClaimed(int TierIndex, bool IsClaimed);
  static bool GetPremiumTierClaimed(int TierIndex);
  static void SetPremiumTierClaimed(int TierIndex, bool IsClaimed);
  static bool GetCollectorsPassEndProcessed();
  static void SetCollectorsPassEndProcessed(bool IsClaimed);
  // Zeroes the progress, the pending keys, the end flag and every claim flag.
  static void ResetCollectorsPass();
  // The lives cap: 8 while the pass is switched on and its window open, whatever the level; else 5.
  static int GetMaximumLives();
};

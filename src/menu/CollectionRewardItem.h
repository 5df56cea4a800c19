#pragma once

#include <cstdint>

#include "core/PlacementType.h"
#include "menu/ChestReward.h"

// One reward of one kind and amount: coins, boosters, experience, paint, skip-it tickets,
// piggy-bank coins, or minutes of an unlimited item or of double rewards.
class CollectionRewardItem {
 public:
  enum class CollectionRewardType : int32_t {
    Coins = 0,
    Bomb = 1,
    Rocket = 2,
    Shuffle = 3,
    ExperiencePoints = 4,
    Paints = 5,
    UnlimitedLives = 6,
    SkipIts = 7,
    UnlimitedBombs = 8,
    UnlimitedRockets = 9,
    UnlimitedShuffles = 10,
    PiggyBankCoins = 11,
    X2Reward = 12,
    PreGameRocket = 13,
    PreGameBomb = 14,
    PreGameColorClear = 15,
    UnlimitedPreGameRocket = 16,
    UnlimitedPreGameBomb = 17,
    UnlimitedPreGameColorClear = 18,
  };
  static constexpr int kKindCount = 19;

  CollectionRewardType RewardType = CollectionRewardType::Coins;
  int32_t RewardValue = 0;  // count, coins, points, paint units or minutes

  CollectionRewardItem() = default;
  CollectionRewardItem(CollectionRewardType type, int32_t value) : RewardType(type), RewardValue(value) {}

  // Credits the item to its one place (exactly once, also across a crash); bypassAnimation keeps
  // the menu's coin flight from playing.
  void Grant(PlacementType placement, bool bypassAnimation) const;
  ChestReward ToChestReward() const;
  int kind() const { return static_cast<int>(RewardType); }
  bool operator==(const CollectionRewardItem&) const = default;
};

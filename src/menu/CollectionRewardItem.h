#pragma once

#include <cstdint>

#include "core/CollectionRewardType.h"
#include "core/PlacementType.h"
#include "menu/ChestReward.h"

// One reward of one kind and amount: coins, boosters, experience, paint, skip-it tickets,
// piggy-bank coins, or minutes of an unlimited item or of double rewards.
class CollectionRewardItem {
 public:
  using CollectionRewardType = ::CollectionRewardType;
  static constexpr int kKindCount = kCollectionRewardTypeCount;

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

#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/CollectionRewardType.h"

// A reward of an event's table as plain data: one item, or a bundle of items shown as a chest or
// a gift in the art of its skin. The stores sit below the menu, whose reward model shows and
// grants what these name.
class CollectionRewardData {
 public:
  using Kind = CollectionRewardType;
  using BundleType = CollectionBundleType;
  struct Item {
    CollectionRewardType RewardType = CollectionRewardType::Coins;
    int32_t RewardValue = 0;  // count, coins, points, paint units or minutes
    bool operator==(const Item&) const = default;
  };

  CollectionBundleType Type = CollectionBundleType::None;
  int32_t BundleSkinIndex = 0;
  std::vector<Item> Items;  // one for a single reward; a bundle's in the order shown

  static CollectionRewardData Single(CollectionRewardType type, int32_t value) {
    return {CollectionBundleType::None, 0, {{type, value}}};
  }
  static CollectionRewardData Bundle(CollectionBundleType type, int32_t skin, std::vector<Item> items) {
    return {type, skin, std::move(items)};
  }
  static CollectionRewardData Chest(int32_t skin, std::vector<Item> items) {
    return {CollectionBundleType::Chest, skin, std::move(items)};
  }
  static CollectionRewardData Gift(std::vector<Item> items) { return {CollectionBundleType::Gift, 0, std::move(items)}; }
  bool IsBundle() const { return Type != CollectionBundleType::None; }
  bool operator==(const CollectionRewardData&) const = default;
};

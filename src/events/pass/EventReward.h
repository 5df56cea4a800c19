#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One reward of an event's table as plain data: a single item, or a bundle of items shown as a
// chest (by skin) or a gift. The event stores sit below the menu, so their tables take this form;
// the menu makes a CollectionReward of it when it shows or grants one. The reward model names its
// kinds and bundle types with these enums.
struct EventReward {
  enum class Kind : int32_t {
    Coins = 0,
    Bomb = 1,
    Rocket = 2,
    Shuffle = 3,
    ExperiencePoints = 4,
    Paints = 5,
    UnlimitedLives = 6,  // values of the Unlimited kinds are minutes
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
  enum class BundleType : int32_t { None = -1, Chest = 0, Gift = 1 };
  struct Item {
    Kind RewardType = Kind::Coins;
    int32_t RewardValue = 0;
    bool operator==(const Item&) const = default;
  };

  BundleType Type = BundleType::None;
  int32_t BundleSkinIndex = 0;
  std::vector<Item> Items;  // the one item of a single reward; empty for no reward

  static EventReward Single(Kind kind, int32_t value) { return {BundleType::None, 0, {{kind, value}}}; }
  static EventReward Chest(int32_t skin, std::vector<Item> items) {
    return {BundleType::Chest, skin, std::move(items)};
  }
  static EventReward Gift(std::vector<Item> items) { return {BundleType::Gift, 0, std::move(items)}; }

  bool IsBundle() const { return Type != BundleType::None; }
  bool operator==(const EventReward&) const = default;
};

#pragma once

#include <cstdint>

// The kinds of an event reward's item and of a reward bundle's look. They sit below both the
// event stores, whose tables name them, and the menu's reward model, which shows and grants them.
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
inline constexpr int kCollectionRewardTypeCount = 19;

enum class CollectionBundleType : int32_t { None = -1, Chest = 0, Gift = 1 };

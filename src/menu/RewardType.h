#pragma once

#include <cstdint>

// The display kinds of the reward layer: the reward kinds' own numbers, with Unknown marking an
// empty slot.
enum class RewardType : int32_t {
  Unknown = -1,
  Coins = 0,
  Boom = 1,
  Rocket = 2,
  Shuffle = 3,
  XP = 4,
  Paint = 5,
  Lives_inf = 6,
  Skipits = 7,
  Boom_inf = 8,
  Rocket_inf = 9,
  Shuffle_inf = 10,
  Coins_Piggy = 11,
  X2Reward = 12,
  PreGameRocket = 13,
  PreGameBoom = 14,
  PreGameColorClear = 15,
  PreGameRocket_inf = 16,
  PreGameBoom_inf = 17,
  PreGameColorClear_inf = 18,
};

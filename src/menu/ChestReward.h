#pragma once

#include <cstdint>

#include "menu/RewardType.h"

// One slot of the reward layer: what it shows and the badges that land on it. The layer knows
// it as RewardLayer::ChestReward.
struct ChestReward {
  RewardType Type = RewardType::Unknown;
  int32_t Value = 0;
  bool x2 = false;  // an x2 badge lands on it
  bool x4 = false;  // an x4 badge lands on it

  ChestReward() = default;
  ChestReward(RewardType type, int32_t value, bool badge2 = false, bool badge4 = false)
      : Type(type), Value(value), x2(badge2), x4(badge4) {}
  bool empty() const { return Type == RewardType::Unknown; }
};

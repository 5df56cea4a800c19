#pragma once

#include <array>
#include <cstdint>

#include "board/GoalIds.h"

// The running counters of the level being played: the moves and one counter per goal, by its
// GoalId. A goal counter above 0 is still open.
struct LevelData {
  int32_t moves = 10;
  std::array<int32_t, GoalIds::kSlots> goals{};

  int32_t& operator[](GoalId id) { return goals[static_cast<size_t>(id)]; }
  int32_t operator[](GoalId id) const { return goals[static_cast<size_t>(id)]; }
};

#pragma once

#include <cstdint>
#include <vector>

#include "board/BallManager.h"

// Figures the game's benchmarks compare themselves with, measured in the same run.
namespace baselines {

// Cost per object of one engine frame over 10,000 bare objects (as BM_FrameWith10000IdleObjects),
// and over 10,000 objects each with a component whose Update does nothing (the floor of
// per-component frame work). Each measured once, as a median of rounds.
double IdleObjectFrameNs();
double IdleUpdateFrameNs();

// The board work of a turn on a flat array of colours (row z = 0 at the bottom): the linked
// cells are emptied, every column falls and the top is refilled with one colour.
struct FlatBoard {
  int width = 0;
  int height = 0;
  std::vector<int8_t> cells;
};
void KernelTurn(FlatBoard& board, const std::vector<GridPos>& link, int8_t refill);
// One timed round: board set back to start, then the kernel turn.
void KernelRound(FlatBoard& board, const FlatBoard& start, const std::vector<GridPos>& link);
// Nanoseconds per kernel turn on a copy of start (the copy included): the median of a few short
// samples, measured afresh on every call so that it is taken beside what it is compared with.
double KernelTurnNs(const FlatBoard& start, const std::vector<GridPos>& link);

}  // namespace baselines

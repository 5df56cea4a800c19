#pragma once

#include <cstdint>

#include "board/GoalIds.h"
#include "board/PlayerType.h"

// The level's goal counters as the board sees them: it asks how much of a goal is open and
// lowers a goal when it counts a removal. The level session hands the board the way to find
// them (its goal manager registers it); without one the board counts nothing.
class BoardGoals {
 public:
  virtual ~BoardGoals() = default;
  // What is left of the goal; above 0 it is still open.
  virtual int32_t Open(GoalId id) const = 0;
  // A removal the board counts lowers the goal by one.
  virtual void Lower(GoalId id) = 0;
  // A refill counted the pieces of a kind it may spawn (or of jokers) standing on the board.
  virtual void CountedOnBoard(PlayerType kind, int count) = 0;

  using Finder = BoardGoals* (*)();
  static void Register(Finder finder) { finder_ = finder; }
  // The goals of the level being played; null when none is.
  static BoardGoals* Current() { return finder_ ? finder_() : nullptr; }

 private:
  static inline Finder finder_ = nullptr;
};

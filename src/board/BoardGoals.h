#pragma once

#include <cstdint>

#include "board/GoalIds.h"
#include "board/LevelData.h"
#include "board/LevelInfo.h"
#include "board/PlayerType.h"

// The level's goal counters and moves as the board sees them, and the definition it is built
// from: it asks how much of a goal is open and lowers a goal when it counts a removal. The level
// session hands the board the way to find them (its goal manager registers it); without one the
// board counts nothing.
class BoardGoals {
 public:
  virtual ~BoardGoals() = default;
  // What is left of the goal; above 0 it is still open.
  virtual int32_t Open(GoalId id) const = 0;
  // A removal the board counts lowers the goal (by one, or by a group's size).
  virtual void Lower(GoalId id, int32_t by = 1) = 0;
  // A goal the board works out itself (the bread its ovens hold, the honey it can still give).
  virtual void Set(GoalId id, int32_t value) = 0;
  // The goal panel shows the counters as they stand.
  virtual void Refresh() = 0;
  // A released link spent one of the moves (the panel shows it).
  virtual void SpendMove() = 0;
  // The moves left and every goal counter.
  virtual const LevelData& Counters() const = 0;
  // Every goal is reached.
  virtual bool AllDone() const = 0;
  // A refill counted the pieces of a kind it may spawn (or of jokers) standing on the board.
  virtual void CountedOnBoard(PlayerType kind, int count) = 0;
  // One of those pieces left the board between two refills.
  virtual void LeftBoard(PlayerType kind) = 0;
  // The definition of the level being played.
  virtual const LevelInfo& Level() const = 0;

  using Finder = BoardGoals* (*)();
  static void Register(Finder finder) { finder_ = finder; }
  // The goals of the level being played; null when none is.
  static BoardGoals* Current() { return finder_ ? finder_() : nullptr; }
  // The definition of the level being played; null when none is.
  static const LevelInfo* CurrentLevel() {
    const BoardGoals* goals = Current();
    return goals ? &goals->Level() : nullptr;
  }

 private:
  static inline Finder finder_ = nullptr;
};

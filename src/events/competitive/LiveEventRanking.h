#pragma once

#include <vector>

#include "events/competitive/LiveEventContestant.h"

// The leaderboard order of a live event: highest progress first. Contestants with equal
// progress are ordered by the event's tie rule; the sort is stable, so whatever the rule leaves
// equal keeps its index order (the player, index 0, above every bot with as much).
class LiveEventRanking {
 public:
  // True when a goes before b although both have the same progress.
  using TieRule = bool (*)(const LiveEventContestant& a, const LiveEventContestant& b);

  // Leaves ties in index order (the trophy tournament's rule).
  static bool IndexOrder(const LiveEventContestant&, const LiveEventContestant&) { return false; }
  // The player after every bot with as much progress (for events where the bots got there first).
  static bool PlayerLast(const LiveEventContestant& a, const LiveEventContestant& b) {
    return !a.IsPlayer() && b.IsPlayer();
  }

  static std::vector<LiveEventContestant> Sorted(std::vector<LiveEventContestant> contestants,
                                                 TieRule tieRule = &IndexOrder);
  // The 0-based place of the player in a sorted list; the list's length when it holds no player
  // (logged).
  static int PlayerRank(const std::vector<LiveEventContestant>& sorted);
};

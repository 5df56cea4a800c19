/*
 * Sorts a copy of the contestants by progress and tie rule, then finds the player's place in such
 * a list.
 */
#include "events/competitive/LiveEventRanking.h"

#include <algorithm>

#include "engine/core/Log.h"

std::vector<LiveEventContestant> LiveEventRanking::Sorted(std::vector<LiveEventContestant> contestants,
                                                          TieRule tieRule) {
  // A null rule would crash the comparator, so it falls back to index order.
  if (!tieRule) tieRule = &IndexOrder;
  std::stable_sort(contestants.begin(), contestants.end(),
                   [tieRule](const LiveEventContestant& a, const LiveEventContestant& b) {
                     // Progress 7, 9, 7 at indices 0 to 2 gives 1, 0, 2 under IndexOrder;
                     // PlayerLast gives 1, 2, 0.
                     if (a.Progress != b.Progress) return a.Progress > b.Progress;
                     return tieRule(a, b);
                   });
  return contestants;
}

int LiveEventRanking::PlayerRank(const std::vector<LiveEventContestant>& sorted) {
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i].Index == 0 && sorted[i].IsPlayer()) return static_cast<int>(i);
  }
  engine::Log::Warning("[LiveEvent] no player among " + std::to_string(sorted.size()) + " contestants");
  return static_cast<int>(sorted.size());
}

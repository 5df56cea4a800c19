#pragma once

#include <vector>

#include "core/CollectionRewardData.h"

// A live event's two reward tables, indexed by the 0-based final rank: the pre-game boosters
// table stands while GlobalConfig2.PreBoostersv2 is on. The choice is made at every read, so a
// configuration that changes during a run is followed at once.
class LiveEventRewards {
 public:
  using Table = std::vector<CollectionRewardData>;

  static const Table& Choose(const Table& rewards, const Table& rewardsPreGameBoosters);
  // The bundle of that rank, or null past the table's end (no reward).
  static const CollectionRewardData* ForRank(const Table& table, int rank);
};

/*
 * Picks the reward table in force and looks up a final rank's bundle in it.
 */
#include "events/competitive/LiveEventRewards.h"

#include "data/ABTestManager.h"

const LiveEventRewards::Table& LiveEventRewards::Choose(const Table& rewards, const Table& rewardsPreGameBoosters) {
  return ABTestManager::GlobalConfig2.PreBoostersv2 ? rewardsPreGameBoosters : rewards;
}

// The pointer refers into table, so it holds only while table lives unchanged.
const CollectionRewardData* LiveEventRewards::ForRank(const Table& table, int rank) {
  if (rank < 0 || static_cast<size_t>(rank) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(rank)];
}

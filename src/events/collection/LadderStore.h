#pragma once

#include <utility>
#include <vector>

#include "core/CollectionRewardData.h"
#include "events/collection/LadderProgress.h"

// The static members both ladder stores offer, over the store's own LadderProgress
// (Store::Ladder(), built the first time it is used).
template <class Store>
class LadderStore {
 public:
  static const std::vector<CollectionRewardData>& Rewards() { return Store::Ladder().tables().Rewards; }
  static const std::vector<CollectionRewardData>& RewardsPreGameBoosters() {
    return Store::Ladder().tables().RewardsPreGameBoosters;
  }
  static const std::vector<int>& ProgressPerReward() { return Store::Ladder().tables().ProgressPerReward; }
  static const std::vector<int>& ProgressPerRewardPreGameBoosters() {
    return Store::Ladder().tables().ProgressPerRewardPreGameBoosters;
  }
  // The reward table GlobalConfig2.PreBoostersv2 selects now.
  static const std::vector<CollectionRewardData>& GetRewards() { return Store::Ladder().GetRewards(); }

  static int GetProgress() { return Store::Ladder().GetProgress(); }
  static void SetProgress(int Progress) { Store::Ladder().SetProgress(Progress); }
  static int GetAccumulatedProgress() { return Store::Ladder().GetAccumulatedProgress(); }
  // Overwrites the amount the last won level earned.
  static void SetAccumulatedProgress(int Progress) { Store::Ladder().SetAccumulatedProgress(Progress); }
  static int GetMaximumProgress() { return Store::Ladder().GetMaximumProgress(); }
  static int GetProgressPerReward(int Index) { return Store::Ladder().GetProgressPerReward(Index); }
  static std::pair<int, int> GetCurrentRewardData(int DeltaProgress) {
    return Store::Ladder().GetCurrentRewardData(DeltaProgress);
  }
  static bool IsCompleted(int DeltaProgress) { return Store::Ladder().IsCompleted(DeltaProgress); }
};

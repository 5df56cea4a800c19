#pragma once

#include <utility>
#include <vector>

#include "core/CollectionRewardData.h"

// The working of a reward ladder, shared by the twin ladder stores: each step has a size and a
// reward paid once it is full; the progress into the ladder and the amount the last won level
// earned are preference entries. Every read picks the tables by GlobalConfig2.PreBoostersv2 at
// that moment. Steps are numbered from 0.
class LadderProgress {
 public:
  struct Tables {
    std::vector<CollectionRewardData> Rewards, RewardsPreGameBoosters;
    std::vector<int> ProgressPerReward, ProgressPerRewardPreGameBoosters;
  };

  LadderProgress(const char* progressKey, const char* accumulatedKey, Tables tables);

  const Tables& tables() const { return tables_; }
  const std::vector<CollectionRewardData>& GetRewards() const;
  int GetProgress() const;
  // Clamped to the maximum; no lower clamp.
  void SetProgress(int Progress) const;
  int GetAccumulatedProgress() const;
  void SetAccumulatedProgress(int Progress) const;
  int GetMaximumProgress() const;
  int GetProgressPerReward(int Index) const;  // 0 (logged) outside the steps
  // The step that the progress minus DeltaProgress lies in and how far into it: a positive delta
  // looks back, a negative one ahead. The walk stops on the last step, whose remainder may then
  // exceed its size; a negative progress stays on step 0 as it is.
  std::pair<int, int> GetCurrentRewardData(int DeltaProgress) const;
  bool IsCompleted(int DeltaProgress) const;

 private:
  const std::vector<int>& Sizes() const;

  const char* progressKey_;
  const char* accumulatedKey_;
  Tables tables_;
};

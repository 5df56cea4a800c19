/*
 * Stores a ladder's progress as one running total and works out the step and the remainder from it
 * on demand. The step tables are chosen anew by a config flag at each read, so the same stored
 * total can mean another step, or a finished ladder, once the flag changes.
 */
#include "events/collection/LadderProgress.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

LadderProgress::LadderProgress(const char* progressKey, const char* accumulatedKey, Tables tables)
    : progressKey_(progressKey), accumulatedKey_(accumulatedKey), tables_(std::move(tables)) {}

const std::vector<CollectionRewardData>& LadderProgress::GetRewards() const {
  return ABTestManager::GlobalConfig2.PreBoostersv2 ? tables_.RewardsPreGameBoosters : tables_.Rewards;
}

const std::vector<int>& LadderProgress::Sizes() const {
  return ABTestManager::GlobalConfig2.PreBoostersv2 ? tables_.ProgressPerRewardPreGameBoosters
                                                    : tables_.ProgressPerReward;
}

int LadderProgress::GetProgress() const { return Prefs::GetInt(progressKey_); }
void LadderProgress::SetProgress(int Progress) const {
  // The maximum is that of the tables selected now; a total stored earlier is not cut again on
  // reading.
  Prefs::SetInt(progressKey_, std::min(Progress, GetMaximumProgress()));
}
int LadderProgress::GetAccumulatedProgress() const { return Prefs::GetInt(accumulatedKey_); }
void LadderProgress::SetAccumulatedProgress(int Progress) const { Prefs::SetInt(accumulatedKey_, Progress); }

int LadderProgress::GetMaximumProgress() const {
  const std::vector<int>& sizes = Sizes();
  return std::accumulate(sizes.begin(), sizes.end(), 0);
}

int LadderProgress::GetProgressPerReward(int Index) const {
  const std::vector<int>& sizes = Sizes();
  if (Index < 0 || Index >= static_cast<int>(sizes.size())) {
    engine::Log::Warning(std::string("Ladder ") + progressKey_ + ": no step " + std::to_string(Index));
    return 0;
  }
  return sizes[static_cast<size_t>(Index)];
}

// With sizes 10, 20, 30 and progress 35, delta 0 gives 35 - 10 - 20 = 5, so step 2, rest 5; delta
// 10 starts from 25 and gives step 1, rest 15. A step filled exactly counts as passed, except the
// last.
std::pair<int, int> LadderProgress::GetCurrentRewardData(int DeltaProgress) const {
  const std::vector<int>& sizes = Sizes();
  int rest = GetProgress() - DeltaProgress;
  size_t step = 0;
  while (step + 1 < sizes.size() && rest >= sizes[step]) {
    rest -= sizes[step];
    ++step;
  }
  return {static_cast<int>(step), rest};
}

bool LadderProgress::IsCompleted(int DeltaProgress) const {
  const std::vector<int>& sizes = Sizes();
  auto [step, rest] = GetCurrentRewardData(DeltaProgress);
  // Without steps the walk returns step 0, so the empty test must come before sizes is indexed.
  return !sizes.empty() && step + 1 >= static_cast<int>(sizes.size()) && rest >= sizes[static_cast<size_t>(step)];
}

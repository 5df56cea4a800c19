/*
 * Holds one item or a bundle and rewrites the stored contents by the player's level rules whenever
 * a getter reads them. Each getter looks up the records, runs the skip-it rule, then the pre-game
 * booster rule, stores the outcome and returns a copy. The constructors store items unfiltered and
 * Grant applies no rule itself, so a getter has to run before Grant for the rules to count.
 */
#include "menu/CollectionReward.h"

#include <algorithm>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "menu/GrantJournal.h"

using Kind = CollectionRewardItem::CollectionRewardType;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::RRenData;

CollectionReward::CollectionReward(std::vector<CollectionRewardItem> items, BundleType type, int32_t skinIndex)
    : Type(type), BundleSkinIndex(skinIndex), BundleRewardItems(std::move(items)) {}

CollectionReward::CollectionReward(CollectionRewardItem item) : RewardItem(item) {}

CollectionReward::CollectionReward(const CollectionRewardData& reward)
    : Type(reward.Type), BundleSkinIndex(reward.BundleSkinIndex) {
  std::vector<CollectionRewardItem> items;
  for (const CollectionRewardData::Item& item : reward.Items) items.emplace_back(item.RewardType, item.RewardValue);
  // Type is set in the initializer list, so IsBundle already answers here. A row without a bundle
  // type keeps just its first item, and an empty one leaves RewardItem unset.
  if (IsBundle()) {
    BundleRewardItems = std::move(items);
  } else if (!items.empty()) {
    RewardItem = items.front();
  }
}

void CollectionReward::LoadRecords() {
  // Looked up on every use: a reward kept for long (a sale chain's table lives for the whole run)
  // must not hold records that were loaded again since.
  GameData_ = DataManager::Get<GameData>();
  RRenData_ = DataManager::Get<RRenData>();
}

// Without game data the level counts as 0, which is below kSkipItsLevel.
int CollectionReward::Level() const { return GameData_ ? GameData_->Level : 0; }

bool CollectionReward::IsPreGameBooster(Kind type) {
  // The range test relies on the pre-game kinds being numbered consecutively; a kind inserted
  // between these two ends would count as a booster too.
  const int kind = static_cast<int>(type);
  return kind >= static_cast<int>(Kind::PreGameRocket) && kind <= static_cast<int>(Kind::UnlimitedPreGameColorClear);
}

bool CollectionReward::PreGameBoostersAllowed(int level) {
  const ::GlobalConfig2& config = ABTestManager::GlobalConfig2;
  return config.PreBoostersv2 && level >= config.PreGameBooster1;
}

std::optional<CollectionRewardItem> CollectionReward::GetRewardItem() {
  LoadRecords();
  FilterPaintsAndSkipIts(RewardItem, Level());
  RewardItem = FilterPreGameBoosters(RewardItem, Level());
  return RewardItem;
}

std::optional<std::vector<CollectionRewardItem>> CollectionReward::GetBundleRewardItems() {
  LoadRecords();
  FilterPaintsAndSkipIts(BundleRewardItems, Level());
  BundleRewardItems = FilterPreGameBoosters(BundleRewardItems, Level());
  return BundleRewardItems;
}

void CollectionReward::FilterPaintsAndSkipIts(std::optional<CollectionRewardItem>& item, int level) {
  // At level 99 a single skip-it item of whatever amount becomes 15 minutes of unlimited bombs; at
  // level 100 it stays as it is.
  if (item && level < kSkipItsLevel && item->RewardType == Kind::SkipIts) {
    item = CollectionRewardItem(Kind::UnlimitedBombs, kBombMinutesForSkipIts);
  }
}

void CollectionReward::FilterPaintsAndSkipIts(std::optional<std::vector<CollectionRewardItem>>& list, int level) {
  if (!list || level >= kSkipItsLevel || list->empty()) return;
  // The last item of each kind, found before either is removed.
  int lastSkipIts = -1, lastPaints = -1;
  for (int i = 0; i < static_cast<int>(list->size()); ++i) {
    if ((*list)[i].RewardType == Kind::SkipIts) lastSkipIts = i;
    if ((*list)[i].RewardType == Kind::Paints) lastPaints = i;
  }
  std::vector<int> gone;
  if (lastSkipIts >= 0) gone.push_back(lastSkipIts);
  // Outside the league, or without the RRenData record, the paints stay.
  if (RRenData_ && RRenData_->inLeague && lastPaints >= 0) gone.push_back(lastPaints);
  // The later index goes first, so that the earlier one still names its item.
  std::sort(gone.rbegin(), gone.rend());
  // With skip-its at 1 and paints at 3, gone is sorted to {3, 1}; erasing 1 first would shift the
  // paints to 2.
  for (int index : gone) list->erase(list->begin() + index);
}

std::optional<CollectionRewardItem> CollectionReward::FilterPreGameBoosters(
    const std::optional<CollectionRewardItem>& item, int level) {
  // A lone booster is swapped, not dropped as in a list, so a single reward still has an item to
  // show.
  if (item && !PreGameBoostersAllowed(level) && IsPreGameBooster(item->RewardType)) {
    return CollectionRewardItem(Kind::Paints, kPaintsForPreGameBooster);
  }
  return item;
}

std::optional<std::vector<CollectionRewardItem>> CollectionReward::FilterPreGameBoosters(
    const std::optional<std::vector<CollectionRewardItem>>& list, int level) {
  // An unset list stays unset, while a list of nothing but boosters comes back set and empty.
  if (!list || PreGameBoostersAllowed(level)) return list;
  std::vector<CollectionRewardItem> kept;
  for (const CollectionRewardItem& item : *list) {
    if (!IsPreGameBooster(item.RewardType)) kept.push_back(item);
  }
  return kept;
}

void CollectionReward::Grant(PlacementType placement, bool bypassAnimation) {
  std::vector<CollectionRewardItem> items;
  if (IsBundle()) {
    if (BundleRewardItems) items = *BundleRewardItems;
  } else if (RewardItem) {
    items.push_back(*RewardItem);
  }
  GrantJournal::GrantItems(items, placement, bypassAnimation);
}

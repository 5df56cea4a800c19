#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/PlacementType.h"
#include "core/CollectionRewardData.h"
#include "menu/CollectionRewardItem.h"

namespace Game::Scripts::Data {
class GameData;
class RRenData;
}  // namespace Game::Scripts::Data

// A reward: one item, or a bundle of items shown as a chest or a gift. The getters apply the
// level rules and store what they return, and Grant grants what is stored: what is granted is
// what was shown. The events' reward tables share these objects for the whole run, so a rule
// applied once stays applied.
class CollectionReward {
 public:
  using BundleType = ::CollectionBundleType;
  static constexpr int kSkipItsLevel = 100;  // below it skip-it tickets give way
  static constexpr int kBombMinutesForSkipIts = 15;
  static constexpr int kPaintsForPreGameBooster = 5;

  BundleType Type = BundleType::None;
  int32_t BundleSkinIndex = 0;
  std::optional<std::vector<CollectionRewardItem>> BundleRewardItems;  // bundles only
  std::optional<CollectionRewardItem> RewardItem;                       // single rewards only

  CollectionReward() = default;
  CollectionReward(std::vector<CollectionRewardItem> items, BundleType type, int32_t skinIndex);
  explicit CollectionReward(CollectionRewardItem item);
  // A reward of an event's table, as it stands.
  explicit CollectionReward(const CollectionRewardData& reward);

  std::optional<CollectionRewardItem> GetRewardItem();
  std::optional<std::vector<CollectionRewardItem>> GetBundleRewardItems();
  // Grants the stored item, or each stored bundle item in order.
  void Grant(PlacementType placement, bool bypassAnimation);

  // Below level 100: the last skip-it item goes, and in the champions league the last paint
  // item too (the list itself is changed).
  void FilterPaintsAndSkipIts(std::optional<std::vector<CollectionRewardItem>>& list, int level);
  void FilterPaintsAndSkipIts(std::optional<CollectionRewardItem>& item, int level);
  // Unless pre-game boosters are allowed, a list without them (a single one becomes 5 paints).
  static std::optional<std::vector<CollectionRewardItem>> FilterPreGameBoosters(
      const std::optional<std::vector<CollectionRewardItem>>& list, int level);
  static std::optional<CollectionRewardItem> FilterPreGameBoosters(const std::optional<CollectionRewardItem>& item,
                                                                   int level);
  static bool IsPreGameBooster(CollectionRewardItem::CollectionRewardType type);
  static bool PreGameBoostersAllowed(int level);

  bool IsBundle() const { return Type != BundleType::None; }

 private:
  void LoadRecords();
  int Level() const;

  Game::Scripts::Data::GameData* GameData_ = nullptr;
  Game::Scripts::Data::RRenData* RRenData_ = nullptr;
};

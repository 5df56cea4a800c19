#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/CollectionReward.h"

// The items of one weekly sale chain, read from a shipped table: per item its store product
// (empty for a free item), the skin of its locked look and its reward list, with a second list
// for a few early items that replaces the first while the pre-game boosters are switched on.
// A table that is missing or malformed is logged and left empty, so the sale is not offered.
class SaleChainTable {
 public:
  struct Item {
    std::string productId;
    int skin = 0;
    std::vector<CollectionReward> rewards;
    std::optional<std::vector<CollectionReward>> preGameBoosters;
  };
  // What the item widget shows and grants; the rewards are the table's own objects.
  struct Bundle {
    std::string productId;
    int skin = 0;
    std::vector<CollectionReward>* rewards = nullptr;
  };

  // Loads `asset` and checks it holds exactly `count` items.
  bool Load(std::string_view asset, int count);
  bool LoadText(std::string_view text, int count, std::string_view label);

  bool Loaded() const { return !items_.empty(); }
  int Count() const { return static_cast<int>(items_.size()); }
  // The item at `index` (the variant while GlobalConfig2.PreBoostersv2 is on, read on each
  // call); an index outside the table, or an empty table, gives nullopt with a log line.
  std::optional<Bundle> GetBundle(int index);
  const Item* At(int index) const;
  // The item sold as `productId`; -1 for a product this chain does not sell.
  int IndexOf(std::string_view productId) const;

  // A reward kind by its name ("UnlimitedBombs"); nullopt for an unknown one.
  static std::optional<CollectionRewardItem::CollectionRewardType> KindByName(std::string_view name);

 private:
  std::vector<Item> items_;
  std::string label_;
};

/*
 * Reads a sale's chain of items from JSON and answers lookups by chain index or product id.
 * Loading is all or nothing: every entry is checked into a local list, which replaces the table's
 * content once the last one has passed. A failed load logs its reason and leaves the table empty,
 * so no items of an earlier load survive it. The reward pointers handed out by `GetBundle` point
 * into the table and end with the next load.
 */
#include "shop/SaleChainTable.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"

using json = nlohmann::json;
using Kind = CollectionRewardItem::CollectionRewardType;

namespace {

// The array is sized by the kind count: a surplus row does not compile, but a missing one does and
// leaves an empty name at the end, so a new kind needs its row here.
constexpr std::array<std::pair<std::string_view, Kind>, CollectionRewardItem::kKindCount> kKinds{{
    {"Coins", Kind::Coins},
    {"Bomb", Kind::Bomb},
    {"Rocket", Kind::Rocket},
    {"Shuffle", Kind::Shuffle},
    {"ExperiencePoints", Kind::ExperiencePoints},
    {"Paints", Kind::Paints},
    {"UnlimitedLives", Kind::UnlimitedLives},
    {"SkipIts", Kind::SkipIts},
    {"UnlimitedBombs", Kind::UnlimitedBombs},
    {"UnlimitedRockets", Kind::UnlimitedRockets},
    {"UnlimitedShuffles", Kind::UnlimitedShuffles},
    {"PiggyBankCoins", Kind::PiggyBankCoins},
    {"X2Reward", Kind::X2Reward},
    {"PreGameRocket", Kind::PreGameRocket},
    {"PreGameBomb", Kind::PreGameBomb},
    {"PreGameColorClear", Kind::PreGameColorClear},
    {"UnlimitedPreGameRocket", Kind::UnlimitedPreGameRocket},
    {"UnlimitedPreGameBomb", Kind::UnlimitedPreGameBomb},
    {"UnlimitedPreGameColorClear", Kind::UnlimitedPreGameColorClear},
}};

std::optional<CollectionRewardItem> ReadItem(const json& j) {
  // The `contains` tests must come first, because `[]` on a const JSON object requires the key to
  // exist.
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string() || !j.contains("value") ||
      !j["value"].is_number_integer()) {
    return std::nullopt;
  }
  std::optional<Kind> kind = SaleChainTable::KindByName(j["type"].get<std::string>());
  // Read wide and range-checked before narrowing: 4294967297 is refused here, whereas cast
  // straight to 32 bits it would turn into 1.
  const long long value = j["value"].get<long long>();
  if (!kind || value <= 0 || value > 1000000) return std::nullopt;
  return CollectionRewardItem(*kind, static_cast<int32_t>(value));
}

// A list of single items and gifts; nullopt when any entry is malformed.
std::optional<std::vector<CollectionReward>> ReadRewards(const json& list) {
  if (!list.is_array() || list.empty()) return std::nullopt;
  std::vector<CollectionReward> out;
  for (const json& entry : list) {
    // A "gift" key decides the case, even if the entry also has a type and value. Coins followed
    // by a gift of a bomb and a rocket give two rewards, the second holding two items. Gifts
    // cannot nest, since `ReadItem` refuses an entry without a type.
    if (entry.is_object() && entry.contains("gift")) {
      const json& gift = entry["gift"];
      if (!gift.is_array() || gift.empty()) return std::nullopt;
      std::vector<CollectionRewardItem> items;
      for (const json& g : gift) {
        std::optional<CollectionRewardItem> item = ReadItem(g);
        if (!item) return std::nullopt;
        items.push_back(*item);
      }
      out.emplace_back(std::move(items), CollectionReward::BundleType::Gift, 0);
      continue;
    }
    std::optional<CollectionRewardItem> item = ReadItem(entry);
    if (!item) return std::nullopt;
    out.emplace_back(*item);
  }
  return out;
}

}  // namespace

// The match is exact, including case: "Coins" is found, "coins" is not.
std::optional<Kind> SaleChainTable::KindByName(std::string_view name) {
  for (const auto& [n, k] : kKinds) {
    if (n == name) return k;
  }
  return std::nullopt;
}

bool SaleChainTable::Load(std::string_view asset, int count) {
  std::optional<std::string> text = engine::Assets::ReadText(asset);
  if (!text) {
    engine::Log::Error("Sale table '" + std::string(asset) + "' not found; the sale is not offered");
    items_.clear();
    return false;
  }
  return LoadText(*text, count, asset);
}

bool SaleChainTable::LoadText(std::string_view text, int count, std::string_view label) {
  items_.clear();
  label_ = std::string(label);
  const std::string where = "Sale table '" + label_ + "': ";
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test turns into a logged failure.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("items") || !doc["items"].is_array()) {
    engine::Log::Error(where + "not a JSON object with a list of items; the sale is not offered");
    return false;
  }
  const json& list = doc["items"];
  // The length must match exactly, because the chain position is an index into this list and the
  // window's end is computed from the same count.
  if (static_cast<int>(list.size()) != count) {
    engine::Log::Error(where + "holds " + std::to_string(list.size()) + " items, not " + std::to_string(count) +
                       "; the sale is not offered");
    return false;
  }
  std::vector<Item> items;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    const std::string bad = where + "item " + std::to_string(i) + " ";
    if (!e.is_object()) {
      engine::Log::Error(bad + "is not an object; the sale is not offered");
      return false;
    }
    Item item;
    if (e.contains("product")) {
      if (!e["product"].is_string()) {
        engine::Log::Error(bad + "has a product that is not text; the sale is not offered");
        return false;
      }
      item.productId = e["product"].get<std::string>();
    }
    if (e.contains("skin")) {
      if (!e["skin"].is_number_integer() || e["skin"].get<int>() < 0) {
        engine::Log::Error(bad + "has a bad skin; the sale is not offered");
        return false;
      }
      item.skin = e["skin"].get<int>();
    }
    std::optional<std::vector<CollectionReward>> rewards =
        e.contains("rewards") ? ReadRewards(e["rewards"]) : std::nullopt;
    if (!rewards) {
      engine::Log::Error(bad + "has no valid reward list; the sale is not offered");
      return false;
    }
    item.rewards = std::move(*rewards);
    // Optional, but not forgiving: an absent list is fine, while a malformed or empty one fails
    // the whole table.
    if (e.contains("preGameBoosters")) {
      item.preGameBoosters = ReadRewards(e["preGameBoosters"]);
      if (!item.preGameBoosters) {
        engine::Log::Error(bad + "has a bad pre-game booster list; the sale is not offered");
        return false;
      }
    }
    items.push_back(std::move(item));
  }
  items_ = std::move(items);
  return true;
}

const SaleChainTable::Item* SaleChainTable::At(int index) const {
  // Stays silent on a bad index, unlike `GetBundle`, so callers can probe past the end of the
  // chain.
  if (index < 0 || index >= Count()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

std::optional<SaleChainTable::Bundle> SaleChainTable::GetBundle(int index) {
  if (index < 0 || index >= Count()) {
    engine::Log::Error("Sale table '" + label_ + "': no item " + std::to_string(index));
    return std::nullopt;
  }
  Item& item = items_[static_cast<size_t>(index)];
  // The alternative list is used when the item has one and the test flag is on; otherwise the
  // normal rewards apply. The flag is read on each call, so a change takes effect without
  // reloading.
  const bool variant = item.preGameBoosters && ABTestManager::GlobalConfig2.PreBoostersv2;
  return Bundle{item.productId, item.skin, variant ? &*item.preGameBoosters : &item.rewards};
}

int SaleChainTable::IndexOf(std::string_view productId) const {
  // Without this test an empty id would match the first item stored with an empty product.
  if (productId.empty()) return -1;
  // If two items share a product, the earlier one in the chain is returned.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].productId == productId) return static_cast<int>(i);
  }
  return -1;
}

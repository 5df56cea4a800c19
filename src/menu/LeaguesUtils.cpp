/*
 * Builds, counts and pays what a league period owes, all through one payment routine. A gift
 * starts as a raw table, passes through CollectionReward, whose bundle rules may change the items,
 * and comes out as the list that is both counted and paid. Gift and owed coins travel as separate
 * journal entries, each carrying the mark that records it as paid.
 */
#include "menu/LeaguesUtils.h"

#include "engine/core/Log.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "menu/GrantJournal.h"

namespace {

using Type = CollectionRewardType;
using Utils = LeagueLeaderboardUtils;

// The gift of a league from the manager's lists: its coins, then its item.
std::vector<CollectionRewardItem> Table(int league) {
  // The manager's type number is an index into this list, so the order is fixed by its data: type
  // 2 pays Shuffle.
  static constexpr Type kItems[] = {Type::Bomb, Type::Rocket, Type::Shuffle, Type::SkipIts};
  // A league outside the range yields an empty list, so Rewards still returns a bundle, one with
  // no items.
  if (league < 0 || league >= LeaguesManager::kLeagues) return {};
  const size_t l = static_cast<size_t>(league);
  std::vector<CollectionRewardItem> items;
  if (LeaguesManager::LeaguesCoins[l] > 0) items.push_back({Type::Coins, LeaguesManager::LeaguesCoins[l]});
  if (LeaguesManager::LeaguesRewardValues[l] > 0) {
    items.push_back({kItems[static_cast<size_t>(LeaguesManager::LeaguesRewardTypes[l])], LeaguesManager::LeaguesRewardValues[l]});
  }
  return items;
}

// One journal entry: the lines credited, then the marks set, in the journal's saved steps.
void Pay(const std::vector<CollectionRewardItem>& items, const std::vector<GrantJournal::Mark>& marks) {
  std::vector<GrantJournal::Line> lines;
  for (const CollectionRewardItem& item : items) lines.push_back(GrantJournal::BaseLine(item.kind(), item.RewardValue));
  // Open must come first, since its lines and marks are on disk before any credit starts. An empty
  // item list still sets its marks, when the entry closes.
  const int id = GrantJournal::Open(lines, {}, marks);
  GrantJournal::GrantAllBase(id, PlacementType::Leagues, true);
  GrantJournal::Close(id);
}

}  // namespace

CollectionReward LeaguesUtils::Rewards(int league) {
  return CollectionReward(Table(league), CollectionBundleType::Gift, league);
}

std::vector<CollectionRewardItem> LeaguesUtils::GiftItems(int league) {
  CollectionReward reward = Rewards(league);
  return reward.GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
}

bool LeaguesUtils::ClaimLeagueUpGift(int league) {
  if (league < 1 || league >= Utils::kLeagues) {
    engine::Log::Warning("[Leagues] no gift for league " + std::to_string(league));
    return false;
  }
  if (Utils::GiftClaimed(league)) return false;
  Pay(GiftItems(league), {GrantJournal::IntMark(Utils::GiftKey(league), 1)});
  return true;
}

int LeaguesUtils::PayOwedCoins() {
  const int coins = Utils::CoinsOwed();
  if (coins <= 0) return 0;
  // The mark writes 0 over the owed amount within the same entry as the credit.
  Pay({{Type::Coins, coins}}, {GrantJournal::IntMark(Utils::kCoinsOwed, 0)});
  return coins;
}

int LeaguesUtils::ClaimLeagueReward(int league) {
  int coins = 0;
  if (league >= 1 && league < Utils::kLeagues && !Utils::GiftClaimed(league)) {
    // Only the gift's coins enter the sum; its item is granted but not reported. A gift of 300
    // coins and 2 bombs with 150 coins owed returns 450.
    for (const CollectionRewardItem& item : GiftItems(league)) {
      if (item.RewardType == Type::Coins) coins += item.RewardValue;
    }
    ClaimLeagueUpGift(league);
  }
  return coins + PayOwedCoins();
}

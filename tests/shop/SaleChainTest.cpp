/*
 * Checks the sale chains without their panel: first the tables' contents and parsing, then the
 * managers that move a player along a chain. The table tests read the shared tables directly and
 * set the configs themselves. The chain tests go through a fixture that fixes the time zone and
 * the clock, opens a menu holding both managers, and ticks them at chosen dates. Positions live in
 * Prefs and claims pass through the grant journal, so the last test can kill the game inside a
 * claim and compare the balances after recovery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "ShopFixture.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "menu/GrantJournal.h"
#include "shop/MarketSaleManager.h"
#include "shop/MarketSaleUtils.h"
#include "shop/SuperSaleManager.h"
#include "shop/SuperSaleUtils.h"

using engine::DateTime;
using engine::DeviceClock;
using engine::Prefs;
using Kind = CollectionRewardItem::CollectionRewardType;

namespace {

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local);
}

// The single item of a one-reward entry, or the gift's items.
std::vector<CollectionRewardItem> Items(const CollectionReward& r) {
  if (r.IsBundle()) return r.BundleRewardItems.value_or(std::vector<CollectionRewardItem>{});
  return r.RewardItem ? std::vector<CollectionRewardItem>{*r.RewardItem} : std::vector<CollectionRewardItem>{};
}

}  // namespace

// --- the tables ---

TEST(SaleChainTableTest, ShippedTablesHoldTheChains) {
  ABTestManager::ResetConfigs();
  // `paidEvery` is the distance between paid items and also tells the two skin patterns apart: 3
  // means skins alternate by index, otherwise every skin is 0.
  struct Chain {
    SaleChainTable& table;
    int count;
    std::string word;
    int paidEvery;
    int skinOfThree;
  };
  Chain chains[] = {{SuperSaleUtils::Table(), 27, "supersale", 3, 1}, {MarketSaleUtils::Table(), 51, "marketsale", 6, 0}};
  const char* sizes[] = {"mini", "tiny", "medium", "big", "super", "mega", "ultra", "grand"};
  for (Chain& c : chains) {
    SCOPED_TRACE(c.word);
    ASSERT_EQ(c.table.Count(), c.count);
    int paid = 0;
    for (int i = 0; i < c.count; ++i) {
      const SaleChainTable::Item* item = c.table.At(i);
      ASSERT_NE(item, nullptr);
      // The first three items are free, then one in `paidEvery` is paid. With 27 items and a step
      // of 3 these are 3, 6, ... 24; with 51 and a step of 6 they are 3, 9, ... 45. Both give
      // eight, one for each name in `sizes`.
      const bool shouldPay = i >= 3 && (i - 3) % c.paidEvery == 0;
      if (shouldPay) {
        // `paid` counts the paid items met so far, so the names follow chain order: item 6 of the
        // super sale is the second paid one and takes "tiny".
        EXPECT_EQ(item->productId, "com.pemberlin.orbilune." + c.word + sizes[paid] + "offer") << i;
        ++paid;
      } else {
        EXPECT_EQ(item->productId, "") << i;
      }
      EXPECT_EQ(item->skin, c.paidEvery == 3 ? i % 2 : 0) << i;
    }
    EXPECT_EQ(paid, 8);
    EXPECT_EQ(c.table.GetBundle(3)->skin, c.skinOfThree);
    // The last item ends in a gift.
    EXPECT_TRUE(c.table.At(c.count - 1)->rewards.back().IsBundle());
    // An index just past the end or below zero gives no bundle.
    EXPECT_FALSE(c.table.GetBundle(c.count));
    EXPECT_FALSE(c.table.GetBundle(-1));
  }
  // Spot checks of contents.
  auto& super = SuperSaleUtils::Table();
  // Vectors compare element by element, so the order inside the gift is checked along with kinds
  // and amounts.
  EXPECT_EQ(Items(super.At(20)->rewards[2]),
            (std::vector<CollectionRewardItem>{{Kind::UnlimitedLives, 180}, {Kind::UnlimitedBombs, 360},
                                               {Kind::UnlimitedRockets, 360}, {Kind::UnlimitedShuffles, 360}}));
  EXPECT_EQ(Items(MarketSaleUtils::Table().At(46)->rewards[2]), (std::vector<CollectionRewardItem>{{Kind::SkipIts, 40}}));
}

TEST(SaleChainTableTest, PreGameBoosterSwitchChangesOnlyTheItemsWithAVariant) {
  ABTestManager::ResetConfigs();
  struct Chain {
    SaleChainTable& table;
    std::vector<int> variants;
  };
  Chain chains[] = {{SuperSaleUtils::Table(), {0, 1, 2, 5}}, {MarketSaleUtils::Table(), {0, 1, 2, 4, 5, 6, 7, 8}}};
  for (Chain& c : chains) {
    // Pointers to the reward lists are kept, not copies. The comparison below is therefore by
    // address: an item with a variant must hand out a different list, and one without must hand
    // out the same list under both settings.
    std::vector<std::vector<CollectionReward>*> off, on;
    ABTestManager::GlobalConfig2.PreBoostersv2 = false;
    for (int i = 0; i < c.table.Count(); ++i) off.push_back(c.table.GetBundle(i)->rewards);
    EXPECT_EQ(Items(off[0]->front()), (std::vector<CollectionRewardItem>{{Kind::Bomb, 1}}));
    // The switch is read at each GetBundle() call, so the same loaded table answers differently
    // from here on.
    ABTestManager::GlobalConfig2.PreBoostersv2 = true;
    for (int i = 0; i < c.table.Count(); ++i) on.push_back(c.table.GetBundle(i)->rewards);
    EXPECT_EQ(Items(on[0]->front()), (std::vector<CollectionRewardItem>{{Kind::PreGameBomb, 1}}));
    for (int i = 0; i < c.table.Count(); ++i) {
      const bool variant = std::find(c.variants.begin(), c.variants.end(), i) != c.variants.end();
      EXPECT_EQ(off[i] != on[i], variant) << i;
    }
  }
  // The configs are shared by the whole process; later tests must not inherit the switch.
  ABTestManager::ResetConfigs();
}

TEST(SaleChainTableTest, BadTablesAreRefusedAndLeaveTheSaleEmpty) {
  const std::string good = R"({"items":[{"product":"","skin":0,"rewards":[{"type":"Bomb","value":1}]}]})";
  SaleChainTable table;
  // A good table goes in first, so the first bad text below also shows that a refusal drops what
  // was loaded before.
  ASSERT_TRUE(table.LoadText(good, 1, "good"));
  const struct {
    const char* text;
    int count;
  } cases[] = {
      {"not json", 1},
      {R"([1,2])", 1},
      {good.c_str(), 2},  // wrong length
      {R"({"items":[{"rewards":[{"type":"Bombz","value":1}]}]})", 1},
      {R"({"items":[{"rewards":[{"type":"Bomb","value":-3}]}]})", 1},
      {R"({"items":[{"rewards":[{"type":"Bomb","value":1.5}]}]})", 1},
      {R"({"items":[{"rewards":[]}]})", 1},
      {R"({"items":[{"rewards":[{"gift":[]}]}]})", 1},
      {R"({"items":[{"product":7,"rewards":[{"type":"Bomb","value":1}]}]})", 1},
      {R"({"items":[{"skin":-1,"rewards":[{"type":"Bomb","value":1}]}]})", 1},
      {R"({"items":[{"rewards":[{"type":"Bomb","value":1}],"preGameBoosters":{}}]})", 1},
      {R"({"items":[3]})", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(table.LoadText(c.text, c.count, "bad"));
    EXPECT_FALSE(table.Loaded());
    EXPECT_FALSE(table.GetBundle(0));
  }
  EXPECT_FALSE(table.Load("Sale/NoSuchTable.json", 1));
}

// --- the weekly chains ---

class SaleChainTest : public ShopFixture {
 protected:
  // The fixed zero offset makes local dates independent of the machine. Level 60 is above the
  // start level of both sales.
  void SetUp() override {
    ShopFixture::SetUp();
    DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
    // Monday of week 0: the first recorded weekend is Saturday 10 January 2026.
    DeviceClock::SetLocalNow(Local(2026, 1, 5, 9));
    game().Level = 60;
  }
  // Replaces all three pointers. The managers are components of `menu`, so they go with it, and a
  // test that destroys the menu or restarts the game has to call this again before using them.
  void OpenMenu() {
    menu = engine::GameObject::Create("Menu sales");
    super = menu->AddComponent<SuperSaleManager>();
    market = menu->AddComponent<MarketSaleManager>();
    StepSeconds(0.2);  // the start-up step has run
  }
  // Ticks both managers directly, so a week change or reset is visible on return without stepping
  // frames. Needs OpenMenu() first.
  void At(DateTime local) {
    DeviceClock::SetLocalNow(local);
    super->Tick();
    market->Tick();
  }
  // Takes the current item, buying it straight when it is paid.
  bool Take(SaleChainManager* m) {
    // ClaimFree() refuses a paid item and leaves the position alone, so GrantPaid() then gets the
    // same index. After a successful free claim the short circuit matters: Position() has already
    // moved, and a second call would address the next item.
    return m->ClaimFree(m->Position()) || m->GrantPaid(m->Position());
  }

  engine::GameObject* menu = nullptr;
  SuperSaleManager* super = nullptr;
  MarketSaleManager* market = nullptr;
};

// The rows sit on the level borders: the super sale starts at 41, the market sale at 40. The last
// two rows turn off one switch each at a level that suits both.
TEST_F(SaleChainTest, GateByLevelAndSwitch) {
  const struct {
    int level;
    bool superOn, marketOn;
    bool superActive, marketActive;
  } cases[] = {
      {41, true, true, true, true}, {40, true, true, false, true}, {39, true, true, false, false},
      {60, false, true, false, true}, {60, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    game().Level = c.level;
    ABTestManager::SuperSaleConfig.SuperSale = c.superOn;
    ABTestManager::MarketSaleConfig.MarketSale = c.marketOn;
    OpenMenu();
    EXPECT_EQ(super->IsFeatureActive, c.superActive);
    EXPECT_EQ(market->IsFeatureActive, c.marketActive);
    EXPECT_EQ(SuperSaleManager::IsSaleOpen(), c.superActive);
    EXPECT_EQ(MarketSaleManager::IsSaleOpen(), c.marketActive);
    engine::Objects::DestroyImmediate(menu);
    // With the managers destroyed both sales count as closed, even where level and switch would
    // still allow them.
    EXPECT_FALSE(SuperSaleManager::IsSaleOpen());
    EXPECT_FALSE(MarketSaleManager::IsSaleOpen());
  }
}

// Simulated weeks: each row sets the device clock, runs one tick of both sales, checks the week,
// which sale shows, the positions and the countdown, then takes some items of both chains.
TEST_F(SaleChainTest, WeeksAlternateAndChainsResetOnMonday10) {
  OpenMenu();
  // Positions are those after the tick and before the row's own takes, which appear in the next
  // row. Hours run to the next Monday 10:00: from Monday 12:00 that is 168 - 2 = 166, from
  // Wednesday 12:00 it is 4 days and 22 hours, 118.
  const struct {
    DateTime now;
    int week;
    bool superShown, marketShown;
    int superPos, marketPos;
    double hoursLeft;  // to the coming Monday 10:00
    int takeSuper, takeMarket;
  } rows[] = {
      {Local(2026, 1, 5, 12), 0, false, true, 0, 0, 166, 2, 3},         // first week: market
      {Local(2026, 1, 11, 23, 59), 0, false, true, 2, 3, 10 + 1 / 60.0, 0, 0},
      {Local(2026, 1, 12, 0, 0, 1), 1, true, false, 2, 3, 10 - 1 / 3600.0, 0, 0},  // new week, no reset yet
      {Local(2026, 1, 12, 9, 59, 59), 1, true, false, 2, 3, 1 / 3600.0, 0, 0},
      {Local(2026, 1, 12, 10, 0, 1), 1, true, false, 0, 0, 168 - 1 / 3600.0, 27, 4},  // reset
      {Local(2026, 1, 14, 12), 1, false, false, 27, 4, 118, 0, 0},      // finished chain hides
      {Local(2026, 1, 19, 9), 2, false, true, 27, 4, 1, 0, 0},
      {Local(2026, 1, 19, 11), 2, false, true, 0, 0, 167, 1, 1},
      {Local(2026, 2, 2, 9), 4, false, true, 1, 1, 1, 0, 0},           // away two weeks: kept until 10:00
      {Local(2026, 2, 2, 10, 30), 4, false, true, 0, 0, 167.5, 0, 0},
      {Local(2026, 2, 9, 10, 30), 5, true, false, 0, 0, 167.5, 0, 0},
      {Local(2025, 12, 29, 12), -1, false, false, 0, 0, 166, 0, 0},     // clock set back: never odd
      {Local(2025, 12, 22, 12), -2, false, true, 0, 0, 166, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.now.ToString());
    At(r.now);
    EXPECT_EQ(TimeManager::Instance()->GetCurrentWeekIndex(), r.week);
    EXPECT_EQ(super->IndicatorVisible(), r.superShown);
    EXPECT_EQ(market->IndicatorVisible(), r.marketShown);
    EXPECT_EQ(super->Position(), r.superPos);
    EXPECT_EQ(market->Position(), r.marketPos);
    // The default of -5 keeps a missing key from passing as position 0.
    EXPECT_EQ(Prefs::GetInt(SuperSaleManager::kCurrentItem, -5), r.superPos);
    EXPECT_NEAR(super->TimeLeft().TotalHours(), r.hoursLeft, 1e-3);
    // A chain can be taken while its indicator is hidden, as the super sale is in the first row.
    // Later rows build on these positions, so a refused take ends the test.
    for (int i = 0; i < r.takeSuper; ++i) ASSERT_TRUE(Take(super));
    for (int i = 0; i < r.takeMarket; ++i) ASSERT_TRUE(Take(market));
  }
}

TEST_F(SaleChainTest, ItemsAreTakenStrictlyInOrderAndCreditedOnce) {
  OpenMenu();
  At(Local(2026, 1, 5, 12));
  const int coins = economy->GetCoins();
  const int rockets = economy->GetRocket();
  EXPECT_FALSE(super->ClaimFree(1));  // not yet takeable
  EXPECT_TRUE(super->ClaimFree(0));   // Bomb 1
  EXPECT_FALSE(super->ClaimFree(0));  // already taken
  EXPECT_EQ(super->StateOf(0), SaleChainManager::ItemState::Taken);
  EXPECT_EQ(super->StateOf(1), SaleChainManager::ItemState::Takeable);
  EXPECT_EQ(super->StateOf(2), SaleChainManager::ItemState::Locked);
  EXPECT_TRUE(super->ClaimFree(1));  // Coins 25; Rocket 1
  EXPECT_EQ(economy->GetCoins(), coins + 25);
  EXPECT_EQ(economy->GetRocket(), rockets + 1);
  EXPECT_TRUE(super->ClaimFree(2));
  EXPECT_FALSE(super->ClaimFree(3));  // paid: only through its purchase
  // Refused while the chain stands at 3; item 4 is also a free one.
  EXPECT_FALSE(super->GrantPaid(4));
  EXPECT_TRUE(super->GrantPaid(3));
  EXPECT_EQ(super->Position(), 4);
  // Each finished claim has closed its journal entry, so a restart would find nothing to credit
  // again.
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

TEST_F(SaleChainTest, AKilledClaimIsFinishedOnceAfterTheRestart) {
  OpenMenu();
  At(Local(2026, 1, 5, 12));
  ASSERT_TRUE(super->ClaimFree(0));
  const int coins = economy->GetCoins();
  // Item 1 (Coins 25; Rocket 1): the game is killed right after the entry is on disk.
  std::filesystem::path snapshot;
  // The hook runs at each saved step, but only the first snapshot is kept: the entry is written
  // and its rewards are still to be credited. The claim itself then runs to its end, and the
  // restart below discards that by going back to the snapshot.
  GrantJournal::onStepSaved = [&] {
    if (snapshot.empty()) snapshot = Snapshot("claim");
  };
  ASSERT_TRUE(super->ClaimFree(1));
  // The hook captures a local by reference and must not run during the recovery below.
  GrantJournal::onStepSaved = nullptr;
  ASSERT_FALSE(snapshot.empty());
  // The empty list means the store holds no unfinished purchase, as item 1 is free.
  KillAndRestart(snapshot, {});
  GrantJournal::Recover();  // as the next menu does
  game().Level = 60;
  OpenMenu();
  // Still the same Monday, before the next reset, so position 2 can only come from the recovered
  // claim. `coins` was read after item 0, which leaves exactly one payment of 25 to find.
  At(Local(2026, 1, 5, 13));
  EXPECT_EQ(economy->GetCoins(), coins + 25);
  EXPECT_EQ(super->Position(), 2);
  EXPECT_FALSE(super->ClaimFree(1));
  // And a normal restart keeps the position and pays nothing again.
  Restart();
  Boot();
  game().Level = 60;
  OpenMenu();
  At(Local(2026, 1, 5, 14));
  EXPECT_EQ(super->Position(), 2);
  EXPECT_EQ(economy->GetCoins(), coins + 25);
}

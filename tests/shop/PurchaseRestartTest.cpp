// Store purchases across restarts and kills: every purchase is credited once, with all it changes.
#include <gtest/gtest.h>

#include <set>

#include "ShopFixture.h"
#include "data/RRenData.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"

using engine::FakePublisherSdk;
using engine::Prefs;

namespace {

class PurchaseRestartTest : public ShopFixture {
 protected:
  // Paint and pre-game minutes are granted (the level is past the minutes' start level).
  void GrantEverything() {
    ABTestManager::RRenConfigs.RRen = true;
    ABTestManager::GlobalConfig2.PreBoostersv2 = true;
    game().Level = ABTestManager::GlobalConfig2.PreGameBoostersStartLevel;
  }
  int Paint() { return DataManager::Get<Game::Scripts::Data::RRenData>()->Paint; }
  // Seconds from now to the date kept in `key` (0 when none).
  static double SecondsTo(const char* key) {
    std::optional<engine::DateTime> end = engine::PrefDate::FromText(Prefs::GetString(key));
    return end ? (*end - engine::DeviceClock::Now()).TotalSeconds() : 0;
  }
};

struct Goods {
  int coins, bombs, paint;
};

// Buy, restart, buy: the second run's store hands out new ids, so both purchases are credited.
TEST_F(PurchaseRestartTest, BuyRestartBuyCreditsBoth) {
  for (const char* name : {"coin200", "coin2000", "super", "deluxe"}) {
    SCOPED_TRACE(name);
    GrantEverything();
    const Goods before{economy->GetCoins(), economy->GetBoom(), Paint()};
    Buy(name);
    const Goods one{economy->GetCoins() - before.coins, economy->GetBoom() - before.bombs, Paint() - before.paint};
    ASSERT_GT(one.coins + one.bombs, 0);
    Prefs::Save();
    Restart();
    Boot();
    GrantEverything();
    Buy(name);
    EXPECT_EQ(economy->GetCoins(), before.coins + 2 * one.coins);
    EXPECT_EQ(economy->GetBoom(), before.bombs + 2 * one.bombs);
    EXPECT_EQ(Paint(), before.paint + 2 * one.paint);
    EXPECT_TRUE(sdk->unfinished.empty());
  }
  const auto& ids = ledger().CreditedPurchases;
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 8u) << "eight purchases, eight ids";
}

// The super bundle changes the ledger, the rooms, the buying state, the unlimited lives and the
// pre-game minutes. A kill after any saved step of it, then a start up to the menu: all of it is
// there exactly once, and a further start changes nothing.
TEST_F(PurchaseRestartTest, AKillAfterEachWriteOfAPurchaseNeitherLosesNorDoubles) {
  OpenScene(GameScenes::kMenuScene);
  GrantEverything();
  const int coins = economy->GetCoins(), paint = Paint();
  sdk->ScriptPurchase(ShopProductTable::Id("super"), FakePublisherSdk::PurchaseOutcome::Hold);
  Buy("super");
  Prefs::Save();
  auto points = KillPoints(
      [&] { ASSERT_TRUE(sdk->AnswerHeld(ShopProductTable::Id("super"), FakePublisherSdk::PurchaseOutcome::Complete)); });
  const int gained = economy->GetCoins() - coins;
  ASSERT_GT(gained, 0);
  ASSERT_EQ(Paint(), paint + 20);
  // The ledger's write, then the paint and three pre-game lines (noted, credited, done each),
  // the marks and the entry's end.
  ASSERT_GE(points.size(), 10u);

  auto expectAll = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(economy->GetCoins(), coins + gained);
    EXPECT_EQ(economy->GetBoom(), 3);
    EXPECT_EQ(Paint(), paint + 20);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Tier(), 3);
    EXPECT_TRUE(Prefs::HasKey(ShopManager::kSavePurchaseTime));
    EXPECT_NEAR(SecondsTo(EconomyManager::kInfinitLives), 24 * 3600, 60);
    EXPECT_NEAR(economy->GetPreGameBoom_inf_sec(), 120 * 60, 60);
    EXPECT_NEAR(economy->GetPreGameClear_inf_sec(), 120 * 60, 60);
    EXPECT_NEAR(economy->GetPreGameRocket_inf_sec(), 120 * 60, 60);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    EXPECT_TRUE(sdk->unfinished.empty());
  };
  expectAll("the run itself");
  for (size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k));
    KillAndRestart(points[k].disk, points[k].store);
    OpenScene(GameScenes::kMenuScene);
    expectAll("at the next menu");
    Prefs::Save();
    Restart();
    Boot();
    OpenScene(GameScenes::kMenuScene);
    expectAll("one start later");
  }
}

}  // namespace

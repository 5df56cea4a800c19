#include <gtest/gtest.h>

#include <cmath>

#include "ShopFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "data/RRenData.h"
#include "level/GameMenuManager.h"
#include "menu/MenuManager.h"

using engine::FakePublisherSdk;
using engine::Prefs;

namespace {

class ShopManagerTest : public ShopFixture {};

struct GrantCase {
  const char* product;
  int countBefore, tierBefore;
  bool restore;
  int coins, boosters, paint;  // what the ledger and the rooms gain
  int countAfter, tierAfter;
  int rockets = -1;  // when it differs from the boosters
};

// Every product of the table: its goods, and how the purchase count and the buying tier move.
TEST_F(ShopManagerTest, EachProductGrantsItsGoodsAndMovesCountAndTier) {
  const GrantCase cases[] = {
      {"coin200", 0, 0, false, 250, 0, 0, 1, 1},
      {"coin500", 1, 1, false, 625, 0, 0, 2, 2},
      {"coin2000", 0, 0, false, 2500, 0, 0, 3, 4},  // straight to the tier layout
      {"coin4000", 3, 4, false, 5000, 0, 0, 3, 5},
      {"coin8000", 3, 2, false, 10000, 0, 0, 3, 7},
      {"beginnerspackage", 0, 0, false, 250, 1, 5, 1, 1},
      {"yummy", 7, 3, false, 200, 1, 5, 3, 3},  // a count of 7 becomes 3
      {"sweet", 1, 1, false, 400, 2, 10, 2, 1},
      {"tasty", 2, 6, false, 1000, 2, 15, 3, 6},  // the tier never goes down
      {"master", 1, 1, false, 500, 2, 10, 3, 2},
      {"mega", 1, 1, false, 1250, 2, 15, 3, 2},
      {"super", 1, 1, false, 1500, 3, 20, 3, 3},
      {"legendary", 1, 1, false, 3750, 6, 50, 3, 4},
      {"deluxe", 1, 1, false, 0, 20, 40, 2, 4},
      {"divine", 0, 0, false, 1000, 30, 80, 1, 1},  // first completion: tier 1, not 5
      {"divine", 1, 1, false, 1000, 30, 80, 2, 5},  // the second raises it to 5
      {"giant", 1, 1, false, 10000, 12, 100, 3, 6},
      {"champion", 1, 1, false, 20000, 28, 200, 3, 8},
      {"champion", 2, 3, true, 0, 0, 0, 3, 3},  // a restore gives no goods; the tier stays
      {"champion", 0, 0, true, 0, 0, 0, 1, 1},  // ... and counts as a first completion
      {"coin2000", 1, 1, true, 0, 0, 0, 2, 1},
      {"somethingelse", 2, 3, false, 0, 0, 0, 3, 3},
      {"deradovuvizire", 1, 2, false, 500, 0, 0, 2, 2, 1},  // the collectors' luck: 500 coins and a rocket
  };
  int n = 0;
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(std::string(c.product) + (c.restore ? " restored" : ""));
    SetBuyingState(c.countBefore, c.tierBefore);
    const int coins = economy->GetCoins(), boom = economy->GetBoom(), rocket = economy->GetRocket(),
              shuffle = economy->GetShuffle();
    const int paint = DataManager::Get<Game::Scripts::Data::RRenData>()->Paint;
    sdk->ScriptPurchase(ShopProductTable::Id(c.product),
                        c.restore ? FakePublisherSdk::PurchaseOutcome::Restore : FakePublisherSdk::PurchaseOutcome::Complete);
    Buy(c.product);
    ++n;
    EXPECT_EQ(economy->GetCoins() - coins, c.coins);
    EXPECT_EQ(economy->GetBoom() - boom, c.boosters);
    EXPECT_EQ(economy->GetRocket() - rocket, c.rockets < 0 ? c.boosters : c.rockets);
    EXPECT_EQ(economy->GetShuffle() - shuffle, c.boosters);
    EXPECT_EQ(DataManager::Get<Game::Scripts::Data::RRenData>()->Paint - paint, c.paint);
    EXPECT_EQ(Count(), c.countAfter);
    EXPECT_EQ(Tier(), c.tierAfter);
  }
  EXPECT_EQ(sdk->CountOf("FinishTransaction"), n) << "every completion is acknowledged to the store";
  EXPECT_TRUE(sdk->unfinished.empty());
  EXPECT_EQ(Prefs::GetInt(ShopManager::kDeradovuviZirePurchased), 1);
}

TEST_F(ShopManagerTest, FirstPurchaseLevelAndUnlimitedLivesAndUnitCosts) {
  Buy("coin200");
  EXPECT_EQ(ShopManager::BuyingLevel(), 1);
  Buy("beginnerspackage");
  EXPECT_EQ(ShopManager::BuyingLevel(), 3);
  Buy("coin500");
  EXPECT_EQ(ShopManager::BuyingLevel(), 4);

  // 30 hours of unlimited lives left: super puts the end at 24 hours after the purchase.
  economy->SetInfinitLives(30 * 60);
  Buy("super");
  std::optional<engine::DateTime> end = engine::PrefDate::FromText(Prefs::GetString(EconomyManager::kInfinitLives));
  ASSERT_TRUE(end);
  EXPECT_NEAR((*end - engine::DeviceClock::Now()).TotalHours(), 24.0, 0.01);
  EXPECT_EQ(ShopManager::GetInfinitLives(), 1);

  // deluxe: no coins, so the cost per coin is the price over 348.
  sdk->prices[ShopProductTable::Id("deluxe")] = "1,99 €";
  Buy("deluxe");
  EXPECT_NEAR(shop->CostPerCoin, 1.99f / 348, 1e-6);
  EXPECT_EQ(shop->iapLocalCurrency, " €");
}

TEST_F(ShopManagerTest, PricesReadWithACommaOrADot) {
  struct Row {
    const char* text;
    std::optional<float> price;
    const char* currency;
  };
  for (const Row& r : {Row{"1,99 €", 1.99f, " €"}, Row{"$4.99", 4.99f, "$"}, Row{"US$ 19.99", 19.99f, "US$ "},
                       Row{"¥ 600", 600.f, "¥ "}, Row{"free", std::nullopt, "free"}, Row{"", std::nullopt, ""},
                       Row{"-,5 x", -0.5f, " x"}, Row{"1.234,56", 1.234f, ",56"}, Row{"- 3", 3.f, "- "},
                       Row{"2, 7 2", 2.f, ", 7 "}}) {
    SCOPED_TRACE(r.text);
    std::string currency;
    std::optional<float> price = ShopManager::ParsePrice(r.text, &currency);
    ASSERT_EQ(price.has_value(), r.price.has_value());
    if (price) {
      EXPECT_NEAR(*price, *r.price, 1e-5);
    }
    EXPECT_EQ(currency, r.currency);
  }
}

TEST_F(ShopManagerTest, PreGameMinutesAndPaintFollowTheirSwitches) {
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  ABTestManager::GlobalConfig2.PreGameBoostersStartLevel = 105;
  game().Level = 104;
  Buy("tasty");
  EXPECT_EQ(economy->GetPreGameBoom_inf_sec(), 0) << "below the start level no minutes";
  game().Level = 105;
  Buy("tasty");
  EXPECT_NEAR(economy->GetPreGameBoom_inf_sec(), 3600, 2);
  EXPECT_NEAR(economy->GetPreGameRocket_inf_sec(), 3600, 2);
  EXPECT_NEAR(economy->GetPreGameClear_inf_sec(), 3600, 2);
  ABTestManager::RRenConfigs.RRen = false;
  const int paint = DataManager::Get<Game::Scripts::Data::RRenData>()->Paint;
  Buy("tasty");
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::RRenData>()->Paint, paint);
}

// Reasons 0 to 10: nothing granted, nothing counted, no callback, the overlay hidden.
TEST_F(ShopManagerTest, AFailureNeverGrantsNorCallsBack) {
  engine::GameObject* overlay = engine::GameObject::Create("Loading");
  shop->shopLoading = overlay;
  for (int reason = 0; reason <= 10; ++reason) {
    SCOPED_TRACE(reason);
    sdk->ScriptPurchase(ShopProductTable::Id("coin500"), FakePublisherSdk::PurchaseOutcome::Fail,
                        static_cast<engine::PurchaseFailure>(reason));
    bool called = false;
    Buy("coin500", ShopManager::PurchaseCallback::Closure([&](const auto&, const auto&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(economy->GetCoins(), 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Tier(), 0);
    EXPECT_FALSE(overlay->activeSelf());
  }
  EXPECT_EQ(ShopManager::BuyingLevel(), 1) << "asking to buy still marks the first-purchase level";
  // No price: the store is not reachable and nothing starts.
  sdk->prices.erase(ShopProductTable::Id("coin500"));
  const int purchases = sdk->CountOf("Purchase");
  Buy("coin500");
  EXPECT_EQ(sdk->CountOf("Purchase"), purchases);
}

// In a level the purchase delegate shows the level's own loading overlay, and the menu's again
// once the menu is back.
TEST_F(ShopManagerTest, ThePurchaseOverlayIsTheOneOfTheSceneOnScreen) {
  OpenScene(GameScenes::kLevelScene);
  GameMenuManager* level = GameMenuManager::Instance();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->shopLoading) << "the level has a loading overlay";
  EXPECT_EQ(shop->shopLoading.Get(), level->shopLoading.Get());
  EXPECT_FALSE(level->shopLoading->activeSelf());
  OpenScene(GameScenes::kMenuScene);
  StepSeconds(0.5);  // the menu's entrance step hands its own over
  ASSERT_NE(MenuManager::Instance(), nullptr);
  EXPECT_EQ(shop->shopLoading.Get(), MenuManager::Instance()->shopLoading.Get());
}

// A restore gives what a restore gives, once: the same restored purchase twice changes nothing.
TEST_F(ShopManagerTest, RestoresGrantTheirShareOnce) {
  SetBuyingState(2, 3);
  sdk->restorableProducts = {ShopProductTable::Id("champion"), ShopProductTable::Id("deradovuvizire"),
                             ShopProductTable::Id("supersalebigoffer"), ShopProductTable::Id("piggybank")};
  int sales = 0;
  engine::GameObject* saleItem = engine::GameObject::Create("SaleItem");
  shop->SalePurchaseOnComplete = engine::Callback<>::Closure([&] { ++sales; }, saleItem);
  shop->RestorePurchases();
  Step();
  EXPECT_EQ(economy->GetCoins(), 0);
  EXPECT_EQ(game().BroughtPiggyBanks, 0) << "a restore breaks no piggy bank";
  EXPECT_EQ(Prefs::GetInt(ShopManager::kDeradovuviZirePurchased), 1);
  EXPECT_EQ(sales, 0) << "a restored sale item is not taken again";
  EXPECT_EQ(Count(), 6);
  EXPECT_EQ(Tier(), 3);
  shop->RestorePurchases();
  Step();
  EXPECT_EQ(sales, 0) << "restored again: nothing twice";
  EXPECT_EQ(Count(), 6);
  EXPECT_TRUE(sdk->unfinished.empty());
}

// A step registered for a purchase that failed is dropped with it: a later completion of the
// product (here the store's restore) runs neither the caller's callback nor the sale step.
TEST_F(ShopManagerTest, AFailedPurchaseLeavesNoStepBehind) {
  engine::GameObject* owner = engine::GameObject::Create("Buyer");
  int called = 0, sales = 0;
  for (const char* product : {"coin500", "supersalebigoffer"}) {
    SCOPED_TRACE(product);
    sdk->ScriptPurchase(ShopProductTable::Id(product), FakePublisherSdk::PurchaseOutcome::Fail,
                        engine::PurchaseFailure::UserCancelled);
    shop->SalePurchaseOnComplete = engine::Callback<>::Closure([&] { ++sales; }, owner);
    Buy(product, ShopManager::PurchaseCallback::Closure([&](const auto&, const auto&) { ++called; }, owner));
    EXPECT_FALSE(shop->SalePurchaseOnComplete) << "taken by the purchase, whatever its product";
    sdk->restorableProducts = {ShopProductTable::Id(product)};
    shop->RestorePurchases();
    Step();
  }
  EXPECT_EQ(called, 0);
  EXPECT_EQ(sales, 0);
}

// The store answers after the caller is gone: the money is not lost, the grant is kept.
TEST_F(ShopManagerTest, ALateAnswerForAGoneCallerKeepsTheGrant) {
  sdk->ScriptPurchase(ShopProductTable::Id("skipit_2"), FakePublisherSdk::PurchaseOutcome::Hold);
  engine::GameObject* window = engine::GameObject::Create("SkipItShop");
  int granted = 0;
  Buy("skipit_2", ShopManager::PurchaseCallback::Closure([&](const auto&, const auto&) { ++granted; }, window));
  engine::Objects::Destroy(window);
  Step();
  ASSERT_TRUE(sdk->AnswerHeld(ShopProductTable::Id("skipit_2"), FakePublisherSdk::PurchaseOutcome::Complete));
  EXPECT_EQ(granted, 0);
  ASSERT_EQ(ShopManager::KeptPurchases().size(), 1u);
  EXPECT_EQ(ShopManager::KeptPurchases()[0].ProductId, ShopProductTable::Id("skipit_2"));
  EXPECT_TRUE(sdk->unfinished.empty()) << "kept in the records, so the store may forget it";
  // The feature claims it at its next chance, once.
  int claimed = 0;
  auto mine = [](const auto& p) { return p.ProductId == ShopProductTable::Id("skipit_2"); };
  EXPECT_EQ(shop->ClaimKeptPurchases(mine, [&](const auto&) { ++claimed; }), 1);
  EXPECT_EQ(shop->ClaimKeptPurchases(mine, [&](const auto&) { ++claimed; }), 0);
  EXPECT_EQ(claimed, 1);

  // With the caller alive its own step runs and nothing is kept.
  engine::GameObject* open = engine::GameObject::Create("SkipItShop");
  Buy("skipit_1", ShopManager::PurchaseCallback::Closure([&](const auto&, const auto&) { ++granted; }, open));
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  // A callback is its own product's: a completion of another product does not run it.
  Buy("coin200");
  EXPECT_EQ(granted, 1);
}

// A completion and a kill before the grant is saved; and one after it is saved but before the
// store was told: either way a restart credits it exactly once.
TEST_F(ShopManagerTest, AKillAroundTheGrantCreditsItExactlyOnce) {
  sdk->ScriptPurchase(ShopProductTable::Id("coin2000"), FakePublisherSdk::PurchaseOutcome::Hold);
  Buy("coin2000");
  Prefs::Save();
  const auto beforeGrant = Snapshot("before");
  std::filesystem::path afterGrant;
  std::vector<FakePublisherSdk::Transaction> held;
  sdk->beforeFinish = [&](const std::string&) {
    afterGrant = Snapshot("after");
    held = sdk->unfinished;
  };
  ASSERT_TRUE(sdk->AnswerHeld(ShopProductTable::Id("coin2000"), FakePublisherSdk::PurchaseOutcome::Complete));
  ASSERT_EQ(economy->GetCoins(), 2500);
  ASSERT_EQ(held.size(), 1u);

  KillAndRestart(beforeGrant, held);
  EXPECT_EQ(economy->GetCoins(), 2500) << "delivered again at the start and credited";
  EXPECT_TRUE(sdk->unfinished.empty());
  Restart();
  Boot();
  EXPECT_EQ(economy->GetCoins(), 2500);

  KillAndRestart(afterGrant, held);
  EXPECT_EQ(economy->GetCoins(), 2500) << "already credited: only acknowledged";
  EXPECT_TRUE(sdk->unfinished.empty());
}

// The shop screen closed before the store answered: the purchase is credited all the same.
TEST_F(ShopManagerTest, ACompletionAfterTheShopClosedIsCredited) {
  OpenScene(GameScenes::kMenuScene);
  sdk->ScriptPurchase(ShopProductTable::Id("coin500"), FakePublisherSdk::PurchaseOutcome::Hold);
  Buy("coin500");
  OpenScene(GameScenes::kLevelScene);
  ASSERT_TRUE(sdk->AnswerHeld(ShopProductTable::Id("coin500"), FakePublisherSdk::PurchaseOutcome::Complete));
  EXPECT_EQ(economy->GetCoins(), 625);
  EXPECT_EQ(Count(), 1);
}

}  // namespace

namespace {

// Two copies of the ledger (this device and the cloud): the credited purchases are joined and
// a kept grant given out on one side does not come back from the other.
TEST(PurchaseRecordMerge, CreditsJoinAndAGivenGrantStaysGiven) {
  using Game::Scripts::Data::EconomyData;
  EconomyData local, cloud;
  local.CreditedPurchases = {"t1", EconomyData::ClaimedId("t3")};
  cloud.CreditedPurchases = {"t2", "t1"};
  cloud.PendingPurchases = {{"com.pemberlin.orbilune.piggybank", "t3"}, {"com.pemberlin.orbilune.skipit_1", "t4"}};
  local.Merge(cloud);
  EXPECT_EQ(local.CreditedPurchases, (std::vector<std::string>{"t1", EconomyData::ClaimedId("t3"), "t2"}));
  ASSERT_EQ(local.PendingPurchases.size(), 1u);
  EXPECT_EQ(local.PendingPurchases[0].TransactionId, "t4");
  for (int i = 0; i < 250; ++i) local.MarkCredited("n" + std::to_string(i));
  EXPECT_EQ(local.CreditedPurchases.size(), EconomyData::kCreditedKept);
  EXPECT_TRUE(local.IsCredited("n249"));
}

}  // namespace

/*
 * Checks the shop's two timed offers: the special offer with its rotating twelve-hour windows, and
 * the weekend adventure deal whose tier follows the player's purchases. The fixtures set the
 * device clock by hand in a zone without offset, and the saved Prefs carry the state from one menu
 * visit to the next. OffersTest enables a BuyFunction per visit and watches the menu queue, while
 * AdventureDealTest creates a manager per visit. The derived menu fixture loads the real scene and
 * presses its buttons. The clock has to be set before each visit, because the offer is decided
 * when the visit begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopFixture.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "shop/AdventureDealsItem.h"
#include "shop/AdventureDealsManager.h"
#include "shop/AdventureDealsUtils.h"
#include "shop/AdventureDealsWidgets.h"
#include "shop/BuyFunction.h"
#include "shop/ShopManagement.h"
#include "shop/SpecialOffersManager.h"

using engine::DateTime;
using engine::DeviceClock;
using engine::GameObject;
using engine::Prefs;
using engine::TimeSpan;

namespace {

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
  return DateTime(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

}  // namespace

// --- the special offer's twelve-hour windows ---

TEST(OfferWindowsTest, NextWindowByOverdueTime) {
  // Windows 1 to 3 are followed by the rests 4 to 6, in the cycle 1, 4, 2, 5, 3, 6 and back to 1.
  // When an offer window is overdue by an hours part of 13 or more, its rest is skipped, so 1 goes
  // to 2 instead of 4. A rest moves on a single step however late it is: 4 goes to 2 at 3 hours
  // and at 15.
  const struct {
    int from;
    double overdueHours;
    int to;
  } cases[] = {
      {1, 0, 4}, {1, 3, 4}, {1, 12.9, 4}, {1, 13, 2}, {1, 15, 2}, {2, 3, 5}, {3, 3, 6}, {4, 3, 2}, {5, 3, 3},
      {6, 3, 1}, {4, 15, 2}, {2, 15, 3}, {5, 15, 3}, {3, 15, 1}, {6, 15, 1},
      {1, 26, 4},  // a day and two hours: the hours part is 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " overdue " + std::to_string(c.overdueHours));
    // NextOffer takes the time left, so an overdue window is passed as a negative span. For 26
    // hours that is minus one day and two hours, and the hours part alone would not show the day.
    EXPECT_EQ(BuyFunction::NextOffer(c.from, TimeSpan::FromHours(-c.overdueHours)), c.to);
  }
}

TEST(OfferWindowsTest, ContentsOfTheFourBundles) {
  // The expected coin amounts are read from the config itself, so it is reset first; the boosters,
  // paint and minutes are fixed numbers.
  ABTestManager::ResetConfigs();
  const EconomyConfig& coins = ABTestManager::EconomyConfig;
  const struct {
    const char* bundle;
    int coins, boosters, paint, minutes;
  } cases[] = {{"mega", coins.Shop_mega, 2, 15, 60},
               {"legendary", coins.Shop_legendary, 6, 50, 180},
               {"giant", coins.Shop_giant, 12, 100, 360},
               {"champion", coins.Shop_champion, 28, 200, 720}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bundle);
    SpecialOffersManager::Contents got;
    ASSERT_TRUE(SpecialOffersManager::ContentsOf(ShopProductTable::Id(c.bundle), &got));
    EXPECT_EQ(got.coins, c.coins);
    EXPECT_EQ(got.boosters, c.boosters);
    EXPECT_EQ(got.paint, c.paint);
    EXPECT_EQ(got.pregameMinutes, c.minutes);
  }
  SpecialOffersManager::Contents none;
  // A valid shop product outside the four bundles has to be refused, not answered with empty
  // contents.
  EXPECT_FALSE(SpecialOffersManager::ContentsOf(ShopProductTable::Id("divine"), &none));
}

// Holds a menu queue, an offer pop-up with just the parts these cases read, and a shop screen.
// Visit creates and destroys the BuyFunction, so what lasts from one visit to the next is the
// queue, the pop-up and the saved Prefs.
class OffersTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
    DeviceClock::SetLocalNow(Local(2026, 1, 5, 8));
    GameObject* q = GameObject::Create("MenuSequence");
    queue = q->AddComponent<MenuSequence>();
    queue->playButton = GameObject::Create("PlayButton")->AddComponent<engine::Button>();
    queue->scroll = GameObject::Create("Scroll")->AddComponent<engine::ScrollRect>();
    GameObject* o = GameObject::Create("SpecialOffers");
    offers = o->AddComponent<SpecialOffersManager>();
    offers->Background = GameObject::Create("Background");
    offers->Offer_1 = GameObject::Create("Offer_1");
    // Both parts start hidden, so finding them active later can only come from showing an offer.
    offers->Background->SetActive(false);
    offers->Offer_1->SetActive(false);
    offers->Offer_1_CoinsText = GameObject::Create("Coins")->AddComponent<engine::Text>();
    offers->Offer_1_BombsText = GameObject::Create("Bombs")->AddComponent<engine::Text>();
    screen = GameObject::Create("ShopManagement")->AddComponent<ShopManagement>();
    // Two entries per bundle, ordered by buying tier: tiers 0 and 1 give mega, tier 3 legendary
    // and tier 5 giant. The list ends at index 7, so tiers 8 and 12 are expected to stay with the
    // last bundle, champion.
    screen->bundlePopups = {"mega", "mega", "legendary", "legendary", "giant", "giant", "champion", "champion"};
    for (std::string& id : screen->bundlePopups) id = ShopProductTable::Id(id);
    Step();
  }
  // One menu visit with the shop screen's buy function enabled; returns whether it queued the offer.
  bool Visit(int level, int firstLunch = 1) {
    // The level passed in is the one to play next, while the game stores the one before it:
    // Visit(12) stores 11.
    game().Level = level - 1;
    Prefs::SetInt(MenuManager::kFirstLunch, firstLunch);
    const int queued = static_cast<int>(queue->ActionsPop.size());
    GameObject* go = GameObject::Create("BuyFunction");
    // Kept inactive until shopInd is assigned, so that the component is enabled with its marker
    // object already there.
    go->SetActive(false);
    buy = go->AddComponent<BuyFunction>();
    buy->shopInd = GameObject::Create("ShopInd");
    buy->shopInd->SetActive(false);
    go->SetActive(true);
    StepSeconds(0.2);
    // The queue may hold entries from before, so growth is measured instead of a fixed size.
    const bool shown = static_cast<int>(queue->ActionsPop.size()) > queued;
    // Has to be read before the marker object is destroyed below.
    marker = buy->shopInd->activeSelf();
    engine::Objects::DestroyImmediate(buy->shopInd.Get());
    engine::Objects::DestroyImmediate(go);
    buy = nullptr;
    return shown;
  }
  // The window's end is saved as a tick count in decimal text. std::stoll throws on text that is
  // not a number, so call this only after a visit has written the value.
  static double HoursLeft() {
    const int64_t ticks = std::stoll(Prefs::GetString(BuyFunction::kTimerOfferString));
    return (DateTime(ticks, engine::DateTimeKind::Local) - DeviceClock::Now()).TotalHours();
  }

  MenuSequence* queue = nullptr;
  SpecialOffersManager* offers = nullptr;
  ShopManagement* screen = nullptr;
  BuyFunction* buy = nullptr;
  bool marker = false;
};

// Menu visits over several days: the window in force, the time left in it, and whether a visit
// at level 12 (a multiple of six) raises the marker and queues the offer.
TEST_F(OffersTest, WindowsRotateOverSeveralDays) {
  // The rows share the saved window, so their order matters. A new window runs 12 hours from the
  // visit that opens it, not from the end of the last one. Window 1, opened on the 5th at 8:00,
  // ends at 20:00; the visit at 23:00 opens rest 4 until 11:00 on the 6th, which leaves 1 hour at
  // 10:00. Window 2, opened at 12:00, ends at midnight, so 15:00 on the 7th is 15 hours late and
  // leads straight to window 3.
  const struct {
    DateTime now;
    int window;
    double hoursLeft;
    bool offered;
  } rows[] = {
      {Local(2026, 1, 5, 8), 1, 12, true},     // first visit ever: window 1 for 12 hours
      {Local(2026, 1, 5, 19, 59), 1, 1 / 60.0, true},
      {Local(2026, 1, 5, 23), 4, 12, false},   // ended 3 hours ago: rest window 4
      {Local(2026, 1, 6, 10), 4, 1, false},
      {Local(2026, 1, 6, 12), 2, 12, true},
      {Local(2026, 1, 7, 15), 3, 12, true},    // window 2 ended 15 hours ago: rest skipped
      {Local(2026, 1, 7, 16), 3, 11, true},
      {Local(2026, 1, 8, 4), 6, 12, false},    // on time: rest 6
      {Local(2026, 1, 8, 17), 1, 12, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.now.ToString());
    DeviceClock::SetLocalNow(r.now);
    const bool offered = Visit(12);
    EXPECT_EQ(Prefs::GetInt(BuyFunction::kOfferNumber, 0), r.window);
    EXPECT_NEAR(HoursLeft(), r.hoursLeft, 0.01);
    EXPECT_EQ(offered, r.offered);
    EXPECT_EQ(marker, r.offered);
    while (!queue->ActionsPop.empty()) queue->ActionsPop.pop_back();
    // The shown list is emptied along with the queue, so that each visit is judged without entries
    // from the row before.
    queue->ActionsPopShown.clear();
  }
}

TEST_F(OffersTest, OfferOnlyAtLevelsOfSixFromElevenOutsideTheLevel) {
  // Level 6 is a multiple of six but lies below eleven, so it gives neither marker nor offer. At
  // level 18 with firstLunch 0 the marker still comes on while nothing is queued, which is why the
  // two results have separate columns.
  const struct {
    int level;
    int firstLunch;
    bool offered, marker;
  } cases[] = {{12, 1, true, true}, {13, 1, false, false}, {6, 1, false, false}, {18, 1, true, true},
               {18, 0, false, true}, {24, 1, true, true}};
  // The clock stays in the morning of SetUp's day, inside window 1, so the rows differ only by
  // level and flag.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Visit(c.level, c.firstLunch), c.offered);
    EXPECT_EQ(marker, c.marker);
    queue->ActionsPop.clear();
    queue->ActionsPopShown.clear();
  }
}

TEST_F(OffersTest, BundleFollowsTheBuyingTier) {
  const struct {
    int tier;
    const char* bundle;
  } cases[] = {{0, "mega"}, {1, "mega"}, {3, "legendary"}, {5, "giant"}, {8, "champion"}, {12, "champion"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tier);
    screen->playerBuyingTier = c.tier;
    // Level 12 within window 1 queues the offer, which makes the tier the sole thing that changes
    // between rows.
    ASSERT_TRUE(Visit(12));
    EXPECT_EQ(offers->Bundle, ShopProductTable::Id(c.bundle));
    queue->ActionsPop.clear();
    queue->ActionsPopShown.clear();
  }
}

TEST_F(OffersTest, PopUpShowsTheBundleAndLetsTheQueueGoOn) {
  // An amount set just for this case shows that the pop-up reads its coins from the config when it
  // opens.
  ABTestManager::EconomyConfig.Shop_giant = 2500;
  offers->ShowOffer(ShopProductTable::Id("giant"));
  StepSeconds(1);
  EXPECT_TRUE(offers->Background->activeSelf());
  EXPECT_TRUE(offers->Offer_1->activeSelf());
  EXPECT_EQ(offers->Offer_1_CoinsText->text(), "2500");
  EXPECT_EQ(offers->Offer_1_BombsText->text(), "x12");
  offers->HideOffer();
  EXPECT_FALSE(offers->Offer_1->activeSelf());
  // HideOffer must also remove the offer from the queue; an entry left behind would hold up the
  // pop-ups after it.
  EXPECT_TRUE(queue->ActionsPop.empty());
  // Another product shows nothing and does not hold the queue.
  offers->ShowOffer(ShopProductTable::Id("sweet"));
  StepSeconds(1);
  EXPECT_FALSE(offers->Offer_1->activeSelf());
  EXPECT_TRUE(queue->ActionsPop.empty());
}

// What the pop-up lists is what buying it gives: the start boosters from the level their grant
// starts at, the paint only while the rooms run.
TEST_F(OffersTest, PopUpListsOnlyWhatThePurchaseGives) {
  // The fixture's bare pop-up lacks the booster and paint parts, so it is replaced by one that
  // Build assembles in full. The old one goes first, which leaves a single manager alive.
  engine::Objects::DestroyImmediate(offers->gameObject());
  offers = SpecialOffersManager::Build(GameObject::Create("Canvas"));
  Step();
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  ABTestManager::GlobalConfig2.PreGameBoostersStartLevel = 105;
  // The boosters go by the number of cleared levels: 104 cleared gives none, although 105 is
  // played next, and 105 cleared gives them. The rooms flag is off in the 105 row and on in the
  // others, so paint and boosters are seen to follow separate conditions.
  const struct {
    int cleared;
    bool rooms;
    bool preGame;
  } cases[] = {{103, true, false}, {104, true, false}, {105, false, true}, {140, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    game().Level = c.cleared;
    ABTestManager::RRenConfigs.RRen = c.rooms;
    // Clears the booster time of an earlier row. Without it the hour bought at 105 would still be
    // running at 140, and the check after the purchase would pass with nothing granted.
    Prefs::DeleteKey(EconomyManager::kPreGameBoomInf);
    offers->ShowOffer(ShopProductTable::Id("mega"));
    StepSeconds(1);
    ASSERT_TRUE(offers->Showing());
    EXPECT_EQ(offers->PregameBoosters[0]->activeSelf(), c.preGame);
    EXPECT_EQ(offers->Paint_Text->transform().parent()->gameObject()->activeSelf(), c.rooms);
    if (c.preGame) {
      // The mega bundle's 60 minutes, written as hours.
      EXPECT_EQ(offers->PreGB_2Text->text(), "1h");
    }
    offers->OnBuyButtonClick();
    Step(2);
    EXPECT_EQ(economy->GetPreGameBoom_inf_sec() > 0, c.preGame);
    offers->HideOffer();
    // Hidden by hand so that the next row sees it active only if ShowOffer switches it on.
    offers->PregameBoosters[0]->SetActive(false);
  }
}

TEST_F(OffersTest, UnreadableWindowEndMovesTheCycleOn) {
  // Window 2 with an end that cannot be parsed is treated as over: the cycle goes on to its rest,
  // 5, with a full 12 hours. Level 13 queues no offer, so the window moves on even at a visit
  // without one.
  Prefs::SetInt(BuyFunction::kOfferNumber, 2);
  Prefs::SetString(BuyFunction::kTimerOfferString, "garbage");
  Visit(13);
  EXPECT_EQ(Prefs::GetInt(BuyFunction::kOfferNumber, 0), 5);
  EXPECT_NEAR(HoursLeft(), 12, 0.01);
}

// --- the weekend adventure deal ---

class AdventureDealTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
    ABTestManager::AdventureDealsConfig.AdventureDeals = true;
    // Well above level 40, where the deal starts, so the date and the saved state alone decide
    // whether it is on.
    game().Level = 50;
    // Each tier's product gets a price, since any of them can be the one on sale.
    for (const std::string& id : AdventureDealsUtils::BundleIDs) sdk->prices[id] = "$2.99";
  }
  // A menu load at `local`; the manager decides the deal.
  AdventureDealsManager* MenuAt(DateTime local) {
    DeviceClock::SetLocalNow(local);
    // The manager of the last visit is removed first, so each menu load decides afresh from the
    // clock and the saved Prefs.
    if (deals) engine::Objects::DestroyImmediate(deals->gameObject());
    deals = GameObject::Create("AdventureDeals")->AddComponent<AdventureDealsManager>();
    return deals;
  }
  // The new item gets one step before its purchase and three after it for the store's answer. A
  // failed ASSERT leaves just this helper, and the calling test goes on.
  void BuyDeal() {
    ASSERT_TRUE(deals->DealOn);
    AdventureDealsItem* item = GameObject::Create("Deal")->AddComponent<AdventureDealsItem>();
    Step();
    item->BuyDeal();
    Step(3);
  }
  // The saved value is the tier of the next deal: it is already one higher right after a purchase,
  // while the deal just bought was the lower one.
  int Tier() const { return Prefs::GetInt(AdventureDealsManager::kPurchasedType, 0); }

  AdventureDealsManager* deals = nullptr;
};

// Weekends and visits: whether the deal is on at each menu load, the tier it shows, and whether
// the player buys it then.
TEST_F(AdventureDealTest, TierMovesUpWithPurchasesAndDownWithMissedWeekends) {
  // The rows build on each other. A purchase raises the tier at once, up to 4; a deal shown but
  // not bought lowers it at the first visit after the window closes, down to 0. The deal shown on
  // 14 February still reads 4 and drops to 3 on the 17th. No visit falls in the weekend of the
  // 21st, so none was shown and the 25th keeps 3.
  const struct {
    DateTime now;
    bool on;
    int tier;  // the next deal's tier after the visit
    bool buy;
  } rows[] = {
      {Local(2026, 1, 9, 11, 59), false, 0, false},  // Friday before noon
      {Local(2026, 1, 9, 12, 1), true, 1, true},     // Friday after noon: bought at tier 0
      {Local(2026, 1, 10, 12), false, 1, false},     // bought this weekend: no more deal
      {Local(2026, 1, 12, 12, 1), false, 1, false},  // Monday after noon: outside, no move
      {Local(2026, 1, 17, 9), true, 2, true},        // one tier higher
      {Local(2026, 1, 19, 13), false, 2, false},
      {Local(2026, 1, 24, 9), true, 3, true},
      {Local(2026, 1, 26, 13), false, 3, false},
      {Local(2026, 1, 31, 9), true, 4, true},
      {Local(2026, 2, 2, 13), false, 4, false},
      {Local(2026, 2, 7, 9), true, 4, true},         // the top stays the top
      {Local(2026, 2, 9, 13), false, 4, false},
      {Local(2026, 2, 14, 9), true, 4, false},       // shown, not bought
      {Local(2026, 2, 17, 9), false, 3, false},      // missed: one down
      {Local(2026, 2, 18, 9), false, 3, false},      // processed once
      {Local(2026, 2, 25, 9), false, 3, false},      // a weekday-only week: no move
      {Local(2026, 2, 28, 9), true, 3, false},
      {Local(2026, 3, 2, 13), false, 2, false},
      {Local(2026, 3, 7, 9), true, 2, false},
      {Local(2026, 3, 9, 13), false, 1, false},
      {Local(2026, 3, 14, 9), true, 1, false},
      {Local(2026, 3, 16, 13), false, 0, false},
      {Local(2026, 3, 21, 9), true, 0, false},
      {Local(2026, 3, 23, 13), false, 0, false},     // the bottom stays the bottom
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.now.ToString());
    MenuAt(r.now);
    EXPECT_EQ(deals->DealOn, r.on);
    // Read before the purchase, because buying raises the saved tier while the coins paid belong
    // to the tier that was on show.
    const int shown = Tier();
    if (r.on) {
      EXPECT_EQ(deals->currentTiered, shown);
    }
    if (r.buy) {
      const int coins = economy->GetCoins();
      BuyDeal();
      EXPECT_EQ(economy->GetCoins(), coins + AdventureDealsUtils::BundleCoins[static_cast<size_t>(shown)]);
      EXPECT_FALSE(deals->DealOn);
    }
    EXPECT_EQ(Tier(), r.tier);
  }
}

TEST_F(AdventureDealTest, GrantFollowsTheProductAndARestoreGivesNothing) {
  MenuAt(Local(2026, 1, 10, 9));
  ASSERT_TRUE(deals->DealOn);
  // Written after the manager has made its decision, so the saved tier and the product granted
  // below can differ on purpose.
  Prefs::SetInt(AdventureDealsManager::kPurchasedType, 2);
  const int coins = economy->GetCoins();
  const int rockets = economy->GetPreGameRocket();
  // A restored deal gives nothing again.
  EXPECT_FALSE(deals->GrantDeal(AdventureDealsUtils::BundleIDs[2], true));
  // A coin pack is not a deal: it is refused, and neither coins nor tier move.
  EXPECT_FALSE(deals->GrantDeal(ShopProductTable::Id("coin200"), false));
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(Tier(), 2);
  // The goods are the product's, whatever tier is shown now.
  EXPECT_TRUE(deals->GrantDeal(AdventureDealsUtils::BundleIDs[4], false));
  // The 13,000 coins and 8 rockets are those of the product at index 4, but the tier goes from 2
  // to 3, one up from the saved tier and not from the product's.
  EXPECT_EQ(economy->GetCoins(), coins + 13000);
  EXPECT_EQ(economy->GetPreGameRocket(), rockets + 8);
  EXPECT_EQ(Tier(), 3);
}

TEST_F(AdventureDealTest, SwitchedOffChangesNothingButTheFirstRun) {
  ABTestManager::AdventureDealsConfig.AdventureDeals = false;
  Prefs::SetInt(AdventureDealsManager::kPurchasedType, 3);
  MenuAt(Local(2026, 1, 10, 9));
  EXPECT_FALSE(deals->DealOn);
  // A Tuesday after the window, the time when a missed deal would cost a tier. With the feature
  // off the tier stays at 3, yet the first-run values for theme and first purchase are still
  // written.
  MenuAt(Local(2026, 1, 13, 9));
  EXPECT_EQ(Tier(), 3);
  EXPECT_EQ(Prefs::GetInt(AdventureDealsManager::kCurrentTheme, 0), -1);
  EXPECT_EQ(Prefs::GetInt(AdventureDealsManager::kFirstAdventureDealsPurchased, 0), 1);
}

TEST_F(AdventureDealTest, RestoredDealThroughTheStoreGivesNothingTwice) {
  MenuAt(Local(2026, 1, 10, 9));
  BuyDeal();
  const int coins = economy->GetCoins();
  const int tier = Tier();
  // The store hands a deal back as a restore to a new panel's purchase.
  Prefs::SetInt(AdventureDealsManager::kPurchased, 0);
  // With the purchased flag cleared, a manager created an hour later offers the deal again. The
  // first purchase raised the tier to 1, so the scripted answer must be for the product at index
  // 1, the one BuyDeal now asks for.
  MenuAt(Local(2026, 1, 10, 10));
  sdk->ScriptPurchase(AdventureDealsUtils::BundleIDs[1], engine::FakePublisherSdk::PurchaseOutcome::Restore);
  BuyDeal();
  EXPECT_TRUE(engine::Log::Contains("restored; given before"));
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(Tier(), tier);
  // A restore must not be kept for later either, or the next menu would pay it out.
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  // And straight to the callback.
  MenuAt(Local(2026, 1, 10, 11));
  AdventureDealsItem* item = GameObject::Create("Deal")->AddComponent<AdventureDealsItem>();
  Step();
  ProductReceivedInfo product;
  product.ProductId = AdventureDealsUtils::BundleIDs[0];
  product.TransactionID = "restored-1";
  PurchaseValidation restored;
  restored.isRestorationPurchase = true;
  // Calls the handler without the store in between, so refusing a restoration must not depend on
  // the store path alone.
  item->OnPurchaseComplete(product, restored);
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(Tier(), tier);
}

// --- the deal in the menu: its button, its panel and a purchase through it ---

class AdventureDealMenuTest : public AdventureDealTest {
 protected:
  // The real menu scene loaded at `local`.
  void OpenMenuAt(DateTime local) {
    DeviceClock::SetLocalNow(local);
    // The pointer to the previous scene's manager is dropped before the load and taken again from
    // Instance() afterwards.
    deals = nullptr;
    OpenScene(GameScenes::kMenuScene);
    deals = AdventureDealsManager::Instance();
  }
  static GameObject* Button() { return engine::Objects::Find(AdventureDealsWidgets::kButton); }
  // A button that does not exist counts as hidden, so callers need no null check of their own.
  static bool ButtonShown() { return Button() && Button()->activeInHierarchy(); }
  // The button's press; the shown panel.
  AdventureDealsItem* OpenPanel() {
    // The click handler sits on the child "Face", not on the button's root object.
    Button()->transform().Find("Face")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    Step(2);
    GameObject* panel = engine::Objects::Find(AdventureDealsManager::kPopupDeal);
    // Null stands for a missing panel and for a hidden one, so callers must assert the result
    // before using it.
    return panel && panel->activeInHierarchy() ? panel->GetComponent<AdventureDealsItem>() : nullptr;
  }
  static void PressBuy(AdventureDealsItem* item) { item->BuyButton->onClick.Invoke(); }
};

TEST_F(AdventureDealMenuTest, ButtonShowsOnlyInTheWeekendWindowAtTheStartLevel) {
  // The first two rows share the date and differ by one level, which puts the start at level 40,
  // stored as 39. The others walk around the window's edges, Friday noon and Monday noon. The last
  // is a Saturday with the feature switched off.
  const struct {
    DateTime now;
    int level;  // the level to play next
    bool config;
    bool shown;
  } rows[] = {
      {Local(2026, 1, 10, 15), 39, true, false},     // below the start level
      {Local(2026, 1, 10, 15), 40, true, true},
      {Local(2026, 1, 9, 11, 59), 51, true, false},  // Friday before noon
      {Local(2026, 1, 9, 12, 1), 51, true, true},
      {Local(2026, 1, 10, 15), 51, true, true},      // Saturday
      {Local(2026, 1, 11, 23), 51, true, true},      // Sunday night
      {Local(2026, 1, 12, 11, 59), 51, true, true},  // Monday before noon
      {Local(2026, 1, 12, 12, 1), 51, true, false},
      {Local(2026, 1, 14, 15), 51, true, false},     // Wednesday
      {Local(2026, 1, 17, 15), 51, false, false},    // switched off
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.now.ToString() + " level " + std::to_string(r.level));
    ABTestManager::AdventureDealsConfig.AdventureDeals = r.config;
    game().Level = r.level - 1;
    OpenMenuAt(r.now);
    ASSERT_TRUE(deals);
    EXPECT_EQ(ButtonShown(), r.shown);
    EXPECT_EQ(deals->DealOn, r.shown);
  }
}

// What the panel shows and what its purchase gives, by tier and with or without the pre-game
// booster feature (on from level 105 when switched on).
TEST_F(AdventureDealMenuTest, PanelShowsTheTierAndItsPurchaseGivesItOnce) {
  const struct {
    int tier;
    bool preGame;
    const char* coins;
    const char* lives;
    int kind;  // the pre-game entry shown, -1 the plain rockets
  } cases[] = {
      {2, false, "2,750", "3h", -1}, {2, true, "2,750", "3h", 1}, {1, true, "1,500", "1h", 0},
      {4, true, "13,000", "12h", 2}, {0, false, "500", "1h", -1},
  };
  int day = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tier) + (c.preGame ? " with pre-game boosters" : ""));
    ABTestManager::GlobalConfig2.PreBoostersv2 = c.preGame;
    game().Level = 110;
    // The saved state is written before the scene opens, because the manager reads it while
    // loading. Clearing the purchased flag undoes the purchase of the row before.
    Prefs::SetInt(AdventureDealsManager::kPurchased, 0);
    Prefs::SetInt(AdventureDealsManager::kPurchasedType, c.tier);
    Prefs::SetInt(AdventureDealsManager::kFirstAdventureDealsPurchased, 1);
    Prefs::SetInt(AdventureDealsManager::kCurrentTheme, c.tier % AdventureDealsUtils::kThemeCount);
    // Each row moves one week on, to 10, 17, 24 and 31 January and 7 February, so each is a
    // Saturday afternoon in a weekend of its own.
    OpenMenuAt(Local(2026, 1, 10, 15).AddDays(7 * day++));
    AdventureDealsItem* item = OpenPanel();
    ASSERT_TRUE(item);
    const size_t t = static_cast<size_t>(c.tier);
    // There are four themes for five tiers, so tier 4 shows the first one again: 4 % 4 = 0.
    EXPECT_EQ(item->mainImage->sprite(), AdventureDealsUtils::ThemeArtOf(c.tier % 4).backdrop);
    EXPECT_EQ(item->HeaderText->text(), "Adventure Deal");
    EXPECT_EQ(item->OffText->text(), AdventureDealsUtils::BundleOff[t]);
    EXPECT_EQ(item->CoinsText->text(), c.coins);
    EXPECT_EQ(item->LiveText->text(), c.lives);
    EXPECT_EQ(item->BuyText->text(), "$2.99");
    EXPECT_EQ(item->TimerText->text(), deals->GetTimerString());
    EXPECT_FALSE(item->TimerText->text().empty());
    EXPECT_EQ(item->Rocket->activeSelf(), c.kind < 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(item->preGame_active[static_cast<size_t>(k)]->activeSelf(), k == c.kind);
    const int count = AdventureDealsUtils::BundlePreBoosters[t];
    if (c.kind >= 0) {
      EXPECT_EQ(item->pregameText[static_cast<size_t>(c.kind)]->text(), "x" + std::to_string(count));
    }

    const int coins = economy->GetCoins();
    const int pre[3] = {economy->GetPreGameRocket(), economy->GetPreGameBoom(), economy->GetPreGameClearColor()};
    PressBuy(item);
    StepSeconds(1);
    EXPECT_EQ(economy->GetCoins(), coins + AdventureDealsUtils::BundleCoins[t]);
    const int after[3] = {economy->GetPreGameRocket(), economy->GetPreGameBoom(), economy->GetPreGameClearColor()};
    // Without the booster feature the panel shows plain rockets, but the purchase still adds them
    // to the pre-game rockets, so kind -1 is counted as kind 0.
    const int given = c.kind < 0 ? 0 : c.kind;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(after[k] - pre[k], k == given ? count : 0) << "pre-game kind " << k;
    }
    // The bundle's lives are in minutes. For "3h" that makes 10,800 seconds, and the 5 seconds of
    // slack cover the time stepped since the purchase. Time left from earlier rows may add to it,
    // so just a lower bound is checked.
    EXPECT_GT(economy->GetInfinitLivesSec(), AdventureDealsUtils::BundleLives[t] * 60 - 5);
    EXPECT_FALSE(engine::Objects::Find(AdventureDealsManager::kPopupDeal)) << "the panel closes";
    EXPECT_FALSE(ButtonShown()) << "bought: no more deal this weekend";
    EXPECT_EQ(Prefs::GetInt(AdventureDealsManager::kPurchasedType, 0), std::min(c.tier + 1, 4));
    EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  }
}

// The player closes the panel (or leaves the menu) while the store still works on the purchase:
// the completion does not reach the gone panel, and the goods wait for the next menu.
TEST_F(AdventureDealMenuTest, PanelClosedBeforeTheStoreAnswersGivesTheGoodsOnTheNextMenu) {
  OpenMenuAt(Local(2026, 1, 10, 15));
  AdventureDealsItem* item = OpenPanel();
  ASSERT_TRUE(item);
  const std::string& id = AdventureDealsUtils::BundleIDs[0];
  // The store holds its answer until AnswerHeld, which leaves room to close the panel while the
  // purchase is under way.
  sdk->ScriptPurchase(id, engine::FakePublisherSdk::PurchaseOutcome::Hold);
  const int coins = economy->GetCoins();
  PressBuy(item);
  Step();
  item->gameObject()->transform().Find("Body/CloseButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  Step(2);
  ASSERT_FALSE(engine::Objects::Find(AdventureDealsManager::kPopupDeal));
  ASSERT_TRUE(sdk->AnswerHeld(id, engine::FakePublisherSdk::PurchaseOutcome::Complete));
  Step();
  EXPECT_EQ(economy->GetCoins(), coins);
  // The answer found no panel, so the purchase is kept instead of paid or lost.
  ASSERT_EQ(ShopManager::KeptPurchases().size(), 1u);
  OpenMenuAt(Local(2026, 1, 10, 16));
  // Loading the menu pays the kept purchase, 500 coins for tier 0, and counts it as this weekend's
  // deal, so the button is gone. The load an hour later shows that the record was used up.
  EXPECT_EQ(economy->GetCoins(), coins + 500);
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  OpenMenuAt(Local(2026, 1, 10, 17));
  EXPECT_EQ(economy->GetCoins(), coins + 500) << "given once";
  EXPECT_EQ(Prefs::GetInt(AdventureDealsManager::kPurchasedType, 0), 1);
}

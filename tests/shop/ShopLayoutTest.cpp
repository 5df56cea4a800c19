#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "menu/BotBanner.h"
#include "menu/MenuScene.h"
#include "level/GameMenuManager.h"
#include "shop/BuyFunction.h"
#include "shop/ShopManagement.h"
#include "shop/ShopScreen.h"

using engine::Prefs;

namespace {

class ShopLayoutTest : public ShopFixture {
 protected:
  // The rows the collapsed shop shows, by short name, in the screen's order.
  std::vector<std::string> ShownRows() {
    std::vector<std::string> out;
    for (std::string_view name : ShopScreen::AllRows()) {
      engine::GameObject* row = engine::Objects::Find(ShopScreen::RowName(name));
      if (row) out.emplace_back(name);
    }
    return out;
  }
  // The rows of a layout in the screen's order; the new offer left out unless it is due.
  static std::vector<std::string> Names(std::vector<std::string_view> rows, bool offerDue = false) {
    std::vector<std::string> out;
    for (std::string_view name : ShopScreen::AllRows()) {
      bool listed = std::find(rows.begin(), rows.end(), name) != rows.end();
      bool offer = name == ShopScreen::NewOffers()[0];
      if (listed && (!offer || offerDue)) out.emplace_back(name);
    }
    return out;
  }
  // "Row_x/child/..." under the shown row.
  static engine::GameObject* Part(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* row = engine::Objects::Find(path.substr(0, slash));
    if (!row || slash == std::string::npos) return row;
    engine::Transform* t = row->transform().Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  void PurchasedDaysAgo(int days) {
    Prefs::SetString(ShopManager::kSavePurchaseTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddDays(-days)));
  }
};

// Which rows the collapsed shop shows for each buying state.
TEST_F(ShopLayoutTest, TheCollapsedShopFollowsTheFirstPurchaseLevelThenTheTier) {
  struct Case {
    int count, tier, level, daysSincePurchase;
    std::vector<std::string> rows;
  };
  const std::vector<std::string_view> first = ShopScreen::FirstPurchaseLayout(1).shown;
  const Case cases[] = {
      {0, 0, 0, -1, Names(first)},  // a new player
      {1, 1, 1, 1, Names(first)},
      {1, 1, 3, 1, Names(ShopScreen::FirstPurchaseLayout(3).shown)},  // after the beginner's pack
      {1, 2, 4, 1, Names(ShopScreen::FirstPurchaseLayout(4).shown)},
      {3, 4, 1, 1, Names(ShopScreen::TierLayout(4))},  // after a first chest of coins
      {2, 1, 3, 1, Names(ShopScreen::TierLayout(1))},
      {5, 8, 4, 14, Names(ShopScreen::TierLayout(8))},
      {5, 8, 4, 15, Names(ShopScreen::TierLayout(8), true)},  // a returning buyer sees the new offer
      {3, 0, 1, 1, {}},                                        // a tier outside 1..8 shows no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count) + " tier " + std::to_string(c.tier) + " level " +
                 std::to_string(c.level) + " days " + std::to_string(c.daysSincePurchase));
    SetBuyingState(c.count, c.tier, c.level);
    if (c.daysSincePurchase >= 0) {
      PurchasedDaysAgo(c.daysSincePurchase);
    } else {
      Prefs::DeleteKey(ShopManager::kSavePurchaseTime);
    }
    OpenScene(GameScenes::kMenuScene);
    EXPECT_EQ(ShownRows(), c.rows);
    ShopManagement* screen = ShopManagement::Instance();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->store_expanded);
    if (!c.rows.empty()) {
      // The badges sit on the first two rows of the layout.
      const auto& layout = c.count > 1 ? ShopScreen::TierLayout(c.tier) : ShopScreen::FirstPurchaseLayout(c.level).shown;
      EXPECT_EQ(screen->MostPopular->transform().parent()->gameObject()->name(), ShopScreen::RowName(layout[0]));
      EXPECT_EQ(screen->BestOffer->transform().parent()->gameObject()->name(), ShopScreen::RowName(layout[1]));
    }
    screen->ShowAll();
    Step();
    EXPECT_TRUE(screen->store_expanded);
    EXPECT_EQ(ShownRows().size(), ShopScreen::AllRows().size() - (c.daysSincePurchase > 14 ? 0 : 1));
    OpenScene(GameScenes::kLevelScene);
  }
}

TEST_F(ShopLayoutTest, RowsShowTheirStorePriceAndConfiguredContents) {
  sdk->prices[ShopProductTable::Id("sweet")] = "2,49 €";
  sdk->prices.erase(ShopProductTable::Id("coin200"));
  OpenScene(GameScenes::kMenuScene);
  auto text = [](const std::string& path) {
    engine::GameObject* go = Part(path);
    return go ? go->GetComponent<engine::Text>()->text() : std::string("<missing>");
  };
  EXPECT_EQ(text("Row_sweet/BuyButton/Price"), "2,49 €");
  EXPECT_EQ(text("Row_sweet/Coins/Value"), "400");
  EXPECT_EQ(text("Row_sweet/Bombs/Value"), "x2");
  // The menu sets the paint multiplier of the level; the row shows the paint times it.
  EXPECT_EQ(text("Row_sweet/Paint/Value"), "x" + std::to_string(10 * ABTestManager::RRenConfigs.PaintMultiplier));
  EXPECT_EQ(text("Row_coin500/Coins/Value"), "625");
  // No price yet: empty on a grey button, asked again every second until it comes.
  EXPECT_EQ(text("Row_coin200/BuyButton/Price"), "");
  engine::Image* button = Part("Row_coin200/BuyButton")->GetComponent<engine::Image>();
  EXPECT_TRUE(button->greyscale());
  sdk->ClearCalls();
  StepSeconds(3.05);
  EXPECT_EQ(sdk->CallsTo("LocalizedPrice").size() >= 3, true);
  sdk->prices[ShopProductTable::Id("coin200")] = "$1.99";
  StepSeconds(1.05);
  EXPECT_EQ(text("Row_coin200/BuyButton/Price"), "$1.99");
  EXPECT_FALSE(button->greyscale());
  // A buy button starts the purchase of its row.
  economy->SetCoinsNoTrack(0);
  Part("Row_coin200/BuyButton")->GetComponent<engine::Button>()->onClick.Invoke();
  Step();
  EXPECT_EQ(economy->GetCoins(), 250);
  EXPECT_EQ(game().Level >= 0, true);
}

TEST_F(ShopLayoutTest, WithoutStorePurchasesCoinsBuyBoosterPacks) {
  sdk->storeEnabled = false;
  OpenScene(GameScenes::kMenuScene);
  EXPECT_TRUE(engine::Objects::Find(ShopScreen::kChinaPack1));
  EXPECT_FALSE(engine::Objects::Find("Row_sweet")) << "the purchase rows are replaced";
  EXPECT_FALSE(engine::Objects::Find(ShopScreen::kExpandButton));
  economy->SetCoinsNoTrack(600);
  BuyFunction* buy = engine::Objects::FindObjectOfType<BuyFunction>();
  engine::Log::Clear();
  buy->ChinaPack1();
  EXPECT_EQ(engine::Log::Count("EconomyData saved to NakamaStorage"), 1) << "the coins and the pack in one write";
  EXPECT_EQ(economy->GetCoins(), 100);
  EXPECT_EQ(economy->GetBoom(), 6);
  EXPECT_EQ(economy->GetRocket(), 6);
  EXPECT_EQ(economy->GetShuffle(), 6);
  buy->ChinaPack2();
  EXPECT_EQ(economy->GetCoins(), 100) << "800 coins are needed";
  EXPECT_EQ(economy->GetBoom(), 6);
}

// The continue offer opens the in-level shop for coins; a purchase there closes the shop and
// resumes the continue. Opened otherwise, a purchase only closes it.
TEST_F(ShopLayoutTest, AnInLevelPurchaseResumesTheContinue) {
  OpenScene(GameScenes::kLevelScene);
  GameMenuManager* menus = GameMenuManager::Instance();
  ASSERT_TRUE(menus);
  engine::GameObject* offer = engine::GameObject::Create("ContinueOffer");
  int resumed = 0;
  menus->ShowShop(true);
  shop->LookForExtraMove = engine::Callback<>::Closure([&] { ++resumed; }, offer);
  ASSERT_TRUE(menus->ActiveShop);
  EXPECT_TRUE(menus->isOpenUI);
  Buy("coin2000");
  Step();
  EXPECT_FALSE(menus->ActiveShop);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(economy->GetCoins(), 2500) << "the coins are there before the continue goes on";
  menus->ShowShop(false);
  Buy("coin200");
  Step();
  EXPECT_FALSE(menus->ActiveShop);
  EXPECT_EQ(resumed, 1);
}

}  // namespace

namespace {

class ShopFunnelTest : public ShopLayoutTest {};

// The menu's shop page shown and left: one opening (with the first-open context once) and one
// closing report each time.
TEST_F(ShopFunnelTest, TheShopPageReportsItsOpeningAndClosing) {
  OpenScene(GameScenes::kMenuScene);
  BotBanner* bar = BotBanner::Instance();
  ASSERT_TRUE(bar);
  sdk->ClearCalls();
  auto steps = [this] {
    std::vector<std::string> out;
    for (const auto& c : sdk->CallsTo("TrackFunnelStep")) out.push_back(c.args.value("step_name", ""));
    return out;
  };
  bar->SetPage(BotBanner::Shop + 1);
  StepSeconds(1);
  bar->SetPage(BotBanner::Home + 1);
  StepSeconds(1);
  bar->SetPage(BotBanner::Shop + 1);
  StepSeconds(1);
  EXPECT_EQ(steps(), (std::vector<std::string>{"shop_open", "shop_close", "shop_open"}));
  auto funnel = sdk->CallsTo("TrackFunnelStep");
  ASSERT_EQ(funnel.size(), 3u);
  EXPECT_EQ(funnel[0].args["context"].value("first_open", -1), 1) << "the very first opening says so";
  EXPECT_FALSE(funnel[2].args["context"].contains("first_open"));
  EXPECT_EQ(Prefs::GetInt(ShopManager::kIsShopFirstTimeOpened), 1);
}

}  // namespace

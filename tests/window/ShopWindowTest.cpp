/*
 * Plays through the menu's shop, piggy bank, weekend deal, special offer and survey, and the shop
 * inside a level, by clicking on an off-screen window. Outcomes are judged from three sides:
 * colours counted around a widget's centre, objects and texts in the scene, and the coins, prefs
 * and purchase calls left behind. The fixture prices the products in the fake store, creates the
 * shop manager and opens the window. A test then writes its level, prefs and clock before it loads
 * the scene that depends on them. Frames are stepped between a load or click and the check,
 * because a picture is a snapshot that does not follow later changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/AnalyticsUserIdHelper.h"
#include "engine/input/Input.h"
#include "engine/present/device/Browser.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "menu/CPIBanner.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "shop/AdventureDealsManager.h"
#include "shop/AdventureDealsUtils.h"
#include "shop/AdventureDealsWidgets.h"
#include "shop/InLevelShop.h"
#include "shop/PiggyBankIndicatorManager.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"
#include "shop/ShopScreen.h"
#include "shop/SpecialOffersManager.h"
#include "shop/Survey.h"

using namespace engine;

namespace {

// The shop page and the piggy bank of the real menu drawn off screen, used with the mouse.
class ShopWindowTest : public MenuFixture {
 protected:
  // The window's size in pixels, which is also the limit OnScreen tests against and the width
  // MenuPageOnScreen is given. The sampling areas and minimum pixel counts in the tests are
  // absolute numbers, so they go with this size.
  static constexpr int kWidth = 540, kHeight = 960;

  // The base fixture comes first because it provides the fake store and the scene the rest builds
  // on. Prices go in before the shop manager exists, and the Step after its creation gives it a
  // frame to start before the window opens.
  void SetUp() override {
    MenuFixture::SetUp();
    InLevelShop::Listen();  // the program does it with the scenes (StartScene)
    // The store knows products by their id, not by the row's name, so the name goes through
    // ShopProductTable::Id.
    for (std::string_view name : ShopScreen::AllRows()) sdk->prices[ShopProductTable::Id(name)] = "$4.99";
    // Written after the loop, so this price wins over the $4.99 if the row is also in AllRows.
    sdk->prices[ShopProductTable::Id("coin200")] = "$1.99";
    sdk->prices[ShopProductTable::Id("piggybank")] = "$4.99";
    shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
    ASSERT_TRUE(window.Open("shop test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
  }
  // The reverse of SetUp: the window goes before the game it draws is torn down.
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // The click helper gets Step as a callback and runs the game's frames itself. That is why some
  // tests check the result straight after a click, with no further stepping.
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  // The centre of a part of a shown object ("Row_coin200/BuyButton").
  static Vector2 CentreOf(const std::string& path) {
    // Only the first slash splits the path: in "Row_coin200/BuyButton" it is at 11, so
    // "Row_coin200" is looked up in the scene and "BuyButton" below it. Without a slash, find
    // gives npos, substr returns the whole path and the child lookup is skipped.
    const size_t slash = path.find('/');
    GameObject* go = Objects::Find(path.substr(0, slash));
    if (go && slash != std::string::npos) {
      Transform* t = go->transform().Find(path.substr(slash + 1));
      go = t ? t->gameObject() : nullptr;
    }
    // A missing object gives a point that OnScreen refuses, so an ASSERT on OnScreen stops the
    // test before it clicks at nothing.
    if (!go) return {-1, -1};
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The bounds are exclusive: the {-1, -1} of a missing object and a point exactly on the border
  // both count as off screen.
  static bool OnScreen(Vector2 p) { return p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight; }

  WindowBackend window;
  ShopManager* shop = nullptr;
};

TEST_F(ShopWindowTest, TheShopTabShowsThePacksOfTheTierAndSellsWithAClick) {
  OpenMenu();
  StepSeconds(1);
  ClickAt(ScreenCentreOf(MenuScene::TabPath(0)));
  // The wait lets the page turn finish. One picture serves the four rows below, so the page has to
  // be at rest when it is read.
  StepSeconds(1.5);
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("shop_collapsed")));
  const MenuStyle::Palette& colours = MenuStyle::palette;
  // A new player's four rows, each with a green buy button carrying its white price.
  for (const char* row : {"Row_sweet", "Row_beginnerspackage", "Row_coin200", "Row_coin500"}) {
    SCOPED_TRACE(row);
    Vector2 button = CentreOf(std::string(row) + "/BuyButton");
    ASSERT_TRUE(OnScreen(button));
    // The counts are lower limits, not exact values, since the price covers part of the green. The
    // flat fill is matched within 0.05, while the thin letters get 0.2 because their edges blend
    // with what is behind them.
    EXPECT_GT(CountNear(image, button, 50, 14, colours.play, 0.05f), 600);
    EXPECT_GT(CountNear(image, button, 40, 10, colours.text, 0.2f), 30) << "the price is written";
    Vector2 coins = CentreOf(std::string(row) + "/Coins");
    EXPECT_GT(CountNear(image, coins, 30, 8, colours.coin, 0.2f), 20) << "the coins are written";
  }
  // This row is absent from the short list and has to appear after the expand button is clicked,
  // which proves that the click did something.
  EXPECT_FALSE(Objects::Find("Row_champion"));
  EXPECT_GT(CountNear(image, CentreOf("Row_sweet/MostPopular"), 20, 6, colours.marker, 0.05f), 100);

  // Expand with the mouse: every row, scrolled into view by dragging.
  ClickAt(ScreenCentreOf((std::string(MenuScene::kPageContent) + "/ShopPage/" + ShopScreen::kExpandButton).c_str()));
  Step(2);
  ASSERT_TRUE(Objects::Find("Row_champion"));
  window.Screenshot(MenuShotPath("shop_expanded"));

  // Buy the pile of coins with a click on its price.
  ClickAt(ScreenCentreOf((std::string(MenuScene::kPageContent) + "/ShopPage/" + ShopScreen::kCollapseButton).c_str()));
  Step(2);
  const int coins = economy->GetCoins();
  // Collapsing first brings back the short list, in which this button was found on screen.
  // CentreOf reads only the rectangle and would not notice a row hidden by the mask.
  ClickAt(CentreOf("Row_coin200/BuyButton"));
  StepSeconds(1.2);
  // The pack called coin200 pays 250 coins, so the expected value follows the grant and not the
  // name. From a balance of 100 both the economy and the page's label would have to read 350.
  EXPECT_EQ(economy->GetCoins(), coins + 250);
  EXPECT_EQ(engine::Prefs::GetInt(ShopManager::kPlayerPassDefult), 1);
  auto* balance = Objects::Find(std::string(MenuScene::kPageContent) + "/ShopPage/Balance/Value")->GetComponent<Text>();
  EXPECT_EQ(balance->text(), std::to_string(coins + 250));
}

// The rows scroll up and down in the menu's pages: a sideways drag on them turns the page, an
// upward one scrolls the rows and leaves the page where it is.
TEST_F(ShopWindowTest, ASidewaysDragOnTheRowsTurnsTheMenusPage) {
  OpenMenu();
  StepSeconds(1);
  ClickAt(ScreenCentreOf(MenuScene::TabPath(0)));
  StepSeconds(1.5);
  // The shop is page 0, the page to its right is 1, and the home page the menu opens on is 2.
  ASSERT_EQ(MenuPageOnScreen(kWidth), 0);
  ClickAt(ScreenCentreOf((std::string(MenuScene::kPageContent) + "/ShopPage/" + ShopScreen::kExpandButton).c_str()));
  Step(2);  // every row: more than the view holds
  const std::string view = std::string(MenuScene::kPageContent) + "/ShopPage/" + ShopScreen::kRowsView;
  ASSERT_NE(Objects::Find(view), nullptr);
  // Eleven pressed positions, one a frame, run evenly from start to end: a drag of 200 moves 20
  // pixels a frame. The button is released at the last position, so the release adds no movement,
  // and the second after it lets scrolling and page turning come to rest.
  auto drag = [this](Vector2 from, Vector2 by) {
    for (int i = 0; i <= 10; ++i) {
      Input::QueueMouse(0, true, {from.x + by.x * static_cast<float>(i) / 10, from.y + by.y * static_cast<float>(i) / 10});
      Step();
    }
    Input::QueueMouse(0, false, {from.x + by.x, from.y + by.y});
    StepSeconds(1);
  };
  GameObject* rows = Objects::Find(std::string(MenuScene::kPageContent) + "/ShopPage/" + ShopScreen::kRowsView + "/" +
                                   ShopScreen::kRows);
  ASSERT_NE(rows, nullptr);
  // Kept from before the drag, since the test asks only that the rows moved, not how far.
  const float rowsY = rows->transform().position().y;
  // The drag starts from the centre of the view, not of the rows: the rows are longer than the
  // view, so their own centre may lie outside the visible part.
  drag(ScreenCentreOf(view.c_str()), {0, 200});
  EXPECT_EQ(MenuPageOnScreen(kWidth), 0) << "an upward drag keeps the page";
  EXPECT_NE(rows->transform().position().y, rowsY) << "and scrolls the rows";
  drag(ScreenCentreOf(view.c_str()), {-300, 0});
  EXPECT_EQ(MenuPageOnScreen(kWidth), 1) << "a drag to the left brings the next page";
}

// The developer panel's frame-rate option puts the frame rate beside the shop's balance.
TEST_F(ShopWindowTest, TheDevelopersFrameRateOptionShowsItInTheShop) {
  const std::string fps = std::string(MenuScene::kPageContent) + "/ShopPage/" + ShopScreen::kFps;
  OpenMenu();
  StepSeconds(1);
  EXPECT_EQ(Objects::Find(fps), nullptr) << "off by default";
  // The menu is loaded again after the option is written, and the label is looked for on that
  // fresh page, not on the one already open.
  engine::Prefs::SetInt(CPIBanner::OptionKey(CPIBanner::kShopFps), 1);
  OpenMenu();
  StepSeconds(1);
  GameObject* label = Objects::Find(fps);
  ASSERT_NE(label, nullptr);
  // The label has to begin with a number for stoi to read it. 59, 60 and 61 pass.
  EXPECT_NEAR(std::stoi(label->GetComponent<Text>()->text()), 60, 1) << "the virtual clock's frames per second";
}

TEST_F(ShopWindowTest, AFullPiggyBankIsBrokenWithTheMouse) {
  game().Level = 19;
  PlayerNamed();
  // 1000 coins make the bank full. Like the level and the prefs, the amount is set before the menu
  // loads, so the button already has its full look in the first picture.
  game().PiggyBankCoins = 1000;
  engine::Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
  engine::Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 100);
  OpenMenu();
  StepSeconds(1);
  Vector2 button = CentreOf(std::string(PiggyBankManager::kIndicator) + "/Face");
  ASSERT_TRUE(OnScreen(button)) << "the bank's button sits on the home page";
  PixelImage home = window.ReadPixels();
  window.Screenshot(MenuShotPath("piggy_button_full"));
  EXPECT_GT(CountNear(home, button, 25, 25, MenuStyle::palette.coin, 0.05f), 500) << "the full look";

  ClickAt(button);
  Step(2);
  ASSERT_TRUE(Objects::Find(PiggyBankManager::kProgressPanel));
  // A new picture is needed here, because the one taken before the click still shows the home page
  // without the panel.
  PixelImage panel = window.ReadPixels();
  window.Screenshot(MenuShotPath("piggy_progress_full"));
  Vector2 breakButton = CentreOf(std::string(PiggyBankManager::kProgressPanel) + "/Body/BreakButtons/BreakButton");
  ASSERT_TRUE(OnScreen(breakButton));
  EXPECT_GT(CountNear(panel, breakButton, 40, 10, MenuStyle::palette.play, 0.05f), 300) << "not grey when full";

  ClickAt(breakButton);
  Step(2);
  ASSERT_TRUE(Objects::Find(PiggyBankManager::kBreakPanel));
  // The coins are already in the balance when the break panel appears, before Open or Claim is
  // pressed. The absolute number works because the player starts this test with none.
  EXPECT_EQ(economy->GetCoins(), 1000);
  ClickAt(CentreOf(std::string(PiggyBankManager::kBreakPanel) + "/OpenButton"));
  // The claim button is looked for only after the opening has had time to play.
  StepSeconds(1.5);
  window.Screenshot(MenuShotPath("piggy_broken"));
  Vector2 claim = CentreOf(std::string(PiggyBankManager::kBreakPanel) + "/ClaimButton");
  ASSERT_TRUE(OnScreen(claim));
  ClickAt(claim);
  Step(2);
  EXPECT_FALSE(Objects::Find(PiggyBankManager::kBreakPanel));
  // Claiming takes away the home page's button as well as the panel.
  EXPECT_FALSE(Objects::Find(PiggyBankManager::kIndicator));
}

TEST_F(ShopWindowTest, TheLevelWonScreenShowsTheBankFilling) {
  game().Level = 19;
  PlayerNamed();
  game().PiggyBankCoins = 420;
  engine::Scenes::LoadAsync(GameScenes::kLevelScene);
  Step(3);
  // Set before the won screen opens, which shows the result: 420 coins in the bank and three stars
  // give the 423 read below.
  LevelGoal::Instance()->starsNumber = 3;
  GameMenuManager::Instance()->ShowLevelPass();
  StepSeconds(3.5);  // the three coins have flown in
  PiggyBankIndicatorManager* widget = PiggyBankIndicatorManager::Instance();
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->CoinCount->text(), "423");
  PixelImage image = window.ReadPixels();
  window.Screenshot(MenuShotPath("level_won_piggy"));
  // The rectangle's x and y are a corner, so half the size is added to reach the middle.
  Rect box = RectTransform::Of(widget->gameObject())->ScreenRect();
  EXPECT_GT(CountNear(image, {box.x + box.width / 2, box.y + box.height / 2}, 20, 10, {0.93f, 0.48f, 0.66f, 1}, 0.05f),
            100);
  // The number stands right of the middle, hence 0.63 of the width: in a box 100 wide that starts
  // at 50, the sample is centred on 113.
  EXPECT_GT(CountNear(image, {box.x + box.width * 0.63f, box.y + box.height / 2}, 25, 10, Color::White(), 0.2f), 20)
      << "the balance is written";
}

}  // namespace

namespace {

// The level's shop over the board: drawn, and a click on a price buys and closes it.
TEST_F(ShopWindowTest, TheInLevelShopSellsWithAClickAndCloses) {
  engine::Scenes::LoadAsync(GameScenes::kLevelScene);
  Step(3);
  GameMenuManager* menus = GameMenuManager::Instance();
  ASSERT_TRUE(menus);
  menus->ShowShop(false);
  Step(3);
  ASSERT_TRUE(menus->ActiveShop);
  PixelImage image = window.ReadPixels();
  window.Screenshot(MenuShotPath("level_shop"));
  // The row is found by its bare name, so the same path works for the menu's shop page and for the
  // shop in a level.
  Vector2 button = CentreOf("Row_coin200/BuyButton");
  ASSERT_TRUE(OnScreen(button));
  EXPECT_GT(CountNear(image, button, 40, 12, MenuStyle::palette.play, 0.05f), 400);
  EXPECT_GT(CountNear(image, button, 40, 10, MenuStyle::palette.text, 0.2f), 30) << "the price is written";
  ClickAt(button);
  Step(2);
  // The balance was zero before, so 250 is the whole grant of this pack.
  EXPECT_EQ(economy->GetCoins(), 250);
  EXPECT_FALSE(menus->ActiveShop) << "a purchase in the level closes its shop";
  // The flag has to drop together with the shop, or the level would still count a window as open.
  EXPECT_FALSE(menus->isOpenUI);
  // Closed with its button, nothing bought.
  menus->ShowShop(false);
  Step(3);
  ClickAt(CentreOf(GameMenuManager::kCloseShopButton));
  Step(2);
  EXPECT_FALSE(menus->ActiveShop);
  // The same 250 as after the purchase shows that opening and closing the shop again charged and
  // granted nothing.
  EXPECT_EQ(economy->GetCoins(), 250);
}

}  // namespace

namespace {

// A Saturday on the device clock: the menu shows the weekend deal's button; a click opens the
// panel in the drawn theme, a click on its price buys it through the store and gives the goods.
TEST_F(ShopWindowTest, TheWeekendDealOpensFromTheMenuAndSellsWithAClick) {
  ABTestManager::AdventureDealsConfig.AdventureDeals = true;
  game().Level = 50;
  PlayerNamed();
  // The piggy bank runs already and queues no pop-up over the menu.
  engine::Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
  ABTestManager::PiggyBankConfig.PiggyBankTweakOptimization = false;
  engine::Prefs::SetInt(AdventureDealsManager::kFirstAdventureDealsPurchased, 1);
  engine::Prefs::SetInt(AdventureDealsManager::kCurrentTheme, 2);  // the Grand Canyon, orange
  // The bundle is priced by its store id directly, as it is not one of the shop's rows. The same
  // text has to come back on the panel's buy button.
  sdk->prices[AdventureDealsUtils::BundleIDs[0]] = "$1.99";
  // A zone with a fixed zero offset keeps the countdown independent of the machine's own time
  // zone. Zone and time are both set before the menu loads and decides whether a deal is on.
  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(0));
  DeviceClock::SetLocalNow(DateTime(2026, 1, 10, 15, 0, 0, 0, DateTimeKind::Local));
  OpenMenu();
  StepSeconds(1);
  const Color orange{0.98f, 0.55f, 0.12f, 1};
  const std::string button = std::string(AdventureDealsWidgets::kButton);
  Vector2 face = CentreOf(button + "/Face");
  ASSERT_TRUE(OnScreen(face)) << "the deal's button sits on the home page";
  PixelImage home = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("adventure_deal_button")));
  EXPECT_GT(CountNear(home, face, 30, 30, orange, 0.06f), 300) << "the theme's face";
  auto* timer = Objects::Find(button)->transform().Find("TimerFrame/Timer")->gameObject()->GetComponent<Text>();
  // From Saturday 15:00 to Monday 12:00 is 45 hours, or 1d 21h. A second later 1d 20h 59m 59s are
  // left, and the label drops the minutes and seconds.
  EXPECT_EQ(timer->text(), "1d 20h") << "to Monday 12:00, less the second the menu has run";
  EXPECT_GT(CountNear(home, CentreOf(button + "/TimerFrame"), 35, 8, MenuStyle::palette.text, 0.2f), 15);

  ClickAt(face);
  Step(2);
  GameObject* panel = Objects::Find(AdventureDealsManager::kPopupDeal);
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  // Read after the panel has opened, so the counts below are of the panel and not of the home page
  // behind it.
  PixelImage shown = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("adventure_deal_panel")));
  const std::string body = std::string(AdventureDealsManager::kPopupDeal) + "/Body";
  EXPECT_GT(CountNear(shown, CentreOf(body + "/MainImage/OffBadge"), 60, 30, MenuStyle::palette.red, 0.05f), 1000);
  EXPECT_GT(CountNear(shown, CentreOf(body + "/MainImage"), 40, 20, orange, 0.06f), 1000) << "the theme's picture";
  EXPECT_GT(CountNear(shown, CentreOf(body + "/MainImage/Header"), 150, 20, MenuStyle::palette.text, 0.2f), 100)
      << "the title is written";
  EXPECT_GT(CountNear(shown, CentreOf(body + "/Coins/Value"), 60, 15, MenuStyle::palette.darkText, 0.2f), 60)
      << "the coins are written";
  Vector2 buy = CentreOf(body + "/BuyButton");
  ASSERT_TRUE(OnScreen(buy));
  EXPECT_GT(CountNear(shown, buy, 100, 25, MenuStyle::palette.play, 0.05f), 2000);
  EXPECT_GT(CountNear(shown, buy, 60, 18, MenuStyle::palette.text, 0.2f), 60) << "the price is written";
  EXPECT_EQ(panel->transform().Find("Body/BuyButton/Label")->gameObject()->GetComponent<Text>()->text(), "$1.99");

  // Taken just before the click, so the check below measures what the purchase added, whatever the
  // player had.
  const int coins = economy->GetCoins();
  ClickAt(buy);
  StepSeconds(1.5);
  // Exactly one call must exist before the first is looked at, which also rules out a double
  // purchase from one click.
  ASSERT_EQ(sdk->CallsTo("Purchase").size(), 1u);
  EXPECT_EQ(sdk->CallsTo("Purchase")[0].args.value("productId", ""), AdventureDealsUtils::BundleIDs[0]);
  // The bundle's goods arrive together: 500 coins, one rocket for the start of a level and
  // unlimited lives.
  EXPECT_EQ(economy->GetCoins(), coins + 500);
  EXPECT_EQ(economy->GetPreGameRocket(), 1);
  EXPECT_TRUE(economy->GetInfinitLives());
  EXPECT_FALSE(Objects::Find(AdventureDealsManager::kPopupDeal)) << "the panel closes";
  EXPECT_FALSE(Objects::Find(button)) << "and the button goes";
  window.Screenshot(MenuShotPath("adventure_deal_bought"));
}

// The special offer and the survey invitation, on a fixed device clock.
class OffersWindowTest : public ShopWindowTest {
 protected:
  // The clock is set once the shop fixture stands and before a test opens the menu, so countdowns
  // start from a known 9:00. Resetting the browser lets the survey test count the opened pages
  // from zero.
  void SetUp() override {
    ShopWindowTest::SetUp();
    DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(0));
    DeviceClock::SetLocalNow(DateTime(2026, 3, 2, 9, 0, 0, 0, DateTimeKind::Local));
    Browser::Reset();
  }
  // An object that is gone and one that is merely inactive both count as not shown, so the tests
  // do not depend on how a pop-up is closed.
  static bool Shown(const char* path) {
    GameObject* go = Objects::Find(path);
    return go && go->activeInHierarchy();
  }
  // The path must name an existing object with a Text on it, so the tests first assert that its
  // pop-up is showing.
  static std::string TextOf(const char* path) { return Objects::Find(path)->GetComponent<Text>()->text(); }
};

TEST_F(OffersWindowTest, TheSpecialOfferShowsItsBundleAndSellsItWhileStayingOpen) {
  // Playing level 18 next, after a level started from the play button, at buying tier 5.
  game().Level = 17;
  PlayerNamed();
  Prefs::SetInt(MenuManager::kFirstLunch, 1);
  Prefs::SetInt(ShopManager::kPlayerPassDefult, 2);
  Prefs::SetInt(ShopManager::kPlayerBuyingTier, 5);
  ABTestManager::SpinningWheelConfig.SpinningWheel = false;  // its daily pop-up would open first
  OpenMenu();
  StepSeconds(1.5);  // the window check at 0.1 s, the queue's dispatch 0.4 s later
  SpecialOffersManager* offers = SpecialOffersManager::Instance();
  ASSERT_TRUE(offers);
  ASSERT_TRUE(offers->Showing());
  // The giant pack is what the buying tier of 5 set above leads to.
  EXPECT_EQ(offers->Bundle, ShopProductTable::Id("giant"));
  EXPECT_TRUE(Shown("MenuCanvas/BottomBar/Tab0/ShopInd")) << "the shop tab is marked";
  // Counted while the offer is up and compared after it closes: with 2 entries now, 1 must be left
  // then. At least one is required because size is unsigned, and 0 - 1 would wrap round to a huge
  // number.
  const size_t queued = MenuSequence::Instance()->ActionsPop.size();
  ASSERT_GE(queued, 1u);

  const char* kCard = "MenuCanvas/SpecialOffer/Offer_1";
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Banner/Title"), "Giant pack");
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Contents/Coins/Value"),
            std::to_string(ABTestManager::EconomyConfig.Shop_giant));
  for (const char* chip : {"Bombs", "Rockets", "Shuffles"}) {
    EXPECT_EQ(TextOf((std::string(kCard) + "/Contents/" + chip + "/Value").c_str()), "x12") << chip;
  }
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Contents/Paint/Value"), "x100");
  EXPECT_FALSE(Shown("MenuCanvas/SpecialOffer/Offer_1/PreGame")) << "start boosters are off";
  // The offer has 12 hours to run. A second or two after the menu opened 11h 59m and some seconds
  // are left, and the seconds are not shown.
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Timer"), "Ends in 11h 59m");
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/BuyButton/Buy Text"), "$4.99");

  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("special_offer")));
  const MenuStyle::Palette& colours = MenuStyle::palette;
  // This point is used again for the dimmed button and for the second click, since the pop-up
  // stays in place.
  const Vector2 buy = ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/BuyButton");
  ASSERT_GT(buy.x, 0);
  EXPECT_GT(CountNear(image, buy, 100, 30, colours.play, 0.05f), 2000) << "a green buy button";
  EXPECT_GT(CountNear(image, buy, 60, 20, colours.text, 0.2f), 80) << "its price is written";
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/Banner"), 200, 20,
                      {0.95f, 0.50f, 0.12f, 1}, 0.05f),
            4000)
      << "the giant pack's orange banner";
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/Contents/Coins/Value"), 50, 12,
                      colours.coin, 0.2f),
            60)
      << "the coins are written";
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/Timer"), 120, 12, colours.red, 0.2f), 60)
      << "the countdown is written";

  // The backdrop takes the clicks meant for the menu behind it.
  ClickAt(ScreenCentreOf(MenuScene::TabPath(1)));
  // The wait gives a page turn time to show, had the click got through to the tab.
  StepSeconds(0.8);
  EXPECT_EQ(MenuPageOnScreen(kWidth), 2) << "still the home page";

  // The buy button reaches the store; the pop-up stays open while the store answers, and after.
  sdk->ScriptPurchase(ShopProductTable::Id("giant"), FakePublisherSdk::PurchaseOutcome::Hold);
  const int coins = economy->GetCoins();
  ClickAt(buy);
  // The store has been told to hold its answer, so the call is recorded but stays open until
  // AnswerHeld. That leaves time to look at the waiting state in between.
  const auto calls = sdk->CallsTo("Purchase");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args.value("productId", ""), ShopProductTable::Id("giant"));
  EXPECT_TRUE(offers->Showing());
  // Meanwhile the menu's overlay says so, over the pop-up, and takes the clicks.
  Step(1);
  ASSERT_TRUE(Shown("MenuCanvas/ShopLoading"));
  ASSERT_TRUE(window.Screenshot(MenuShotPath("special_offer_connecting")));
  PixelImage waiting = window.ReadPixels();
  // The same area gave more than 2000 green pixels before. Under the overlay the colour is
  // darkened beyond the tolerance, so fewer than 100 may still match.
  EXPECT_LT(CountNear(waiting, buy, 100, 30, colours.play, 0.05f), 100) << "the buy button is dimmed under it";
  EXPECT_GT(CountNear(waiting, ScreenCentreOf("MenuCanvas/ShopLoading/Box/Label"), 150, 15, colours.text, 0.2f), 60)
      << "the wait is written";
  // The point that bought the pack a moment ago now hits the overlay, so the number of calls has
  // to stay at one.
  ClickAt(buy);
  EXPECT_EQ(sdk->CallsTo("Purchase").size(), 1u) << "no second purchase through the overlay";
  ASSERT_TRUE(sdk->AnswerHeld(ShopProductTable::Id("giant"), FakePublisherSdk::PurchaseOutcome::Complete));
  StepSeconds(1);
  EXPECT_FALSE(Shown("MenuCanvas/ShopLoading")) << "gone with the store's answer";
  EXPECT_EQ(economy->GetCoins(), coins + ABTestManager::EconomyConfig.Shop_giant) << "the shop's grant";
  EXPECT_TRUE(offers->Showing());
  // The clock is moved by hand, and the second of game time lets the label refresh: 11h 59m less
  // two minutes is 11h 57m, the few seconds played not reaching a full minute.
  DeviceClock::SetLocalNow(DeviceClock::Now().AddMinutes(2));
  StepSeconds(1);
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Timer"), "Ends in 11h 57m");

  // The close button lets the menu go on.
  ClickAt(ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/Banner/CloseButton"));
  EXPECT_FALSE(offers->Showing());
  EXPECT_FALSE(Shown(kCard));
  EXPECT_FALSE(Shown("MenuCanvas/SpecialOffer/Background"));
  // One entry fewer than while the offer was showing, so closing it moved the queue on by a single
  // step.
  EXPECT_EQ(MenuSequence::Instance()->ActionsPop.size(), queued - 1) << "the next pop-up's turn";
}

TEST_F(OffersWindowTest, TheSurveyInvitationIsDeclinedThenAcceptedWithTheMouse) {
  // The desktop counts as the United States; playing level 101 next.
  game().Level = 100;
  PlayerNamed();
  ABTestManager::TrophyTournamentConfig.TrophyTournament = false;  // its start panel would cover the invitation
  OpenMenu();
  StepSeconds(1);
  ASSERT_TRUE(Shown("MenuCanvas/Survey/PopUp"));
  ASSERT_TRUE(Shown("MenuCanvas/Survey/Dim"));
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("survey_invitation")));
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const Vector2 accept = ScreenCentreOf("MenuCanvas/Survey/PopUp/AcceptButton");
  const Vector2 decline = ScreenCentreOf("MenuCanvas/Survey/PopUp/DeclineButton");
  EXPECT_GT(CountNear(image, accept, 100, 25, colours.play, 0.05f), 2000);
  EXPECT_GT(CountNear(image, accept, 70, 15, colours.text, 0.2f), 80) << "the accept button is labelled";
  // Declining has the palette's ordinary button colour, which sets it apart from the green of
  // accepting.
  EXPECT_GT(CountNear(image, decline, 60, 15, colours.button, 0.05f), 800);
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/Survey/PopUp/Title"), 150, 15, colours.darkText, 0.2f), 150)
      << "the title is written";
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/Survey/PopUp/Reward/Value"), 40, 15, colours.coin, 0.2f), 60)
      << "the 200 coins are written";

  // Declining closes it and waits 20 levels.
  ClickAt(decline);
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp"));
  EXPECT_FALSE(Shown("MenuCanvas/Survey/Dim"));
  // The pref holds the level at which the invitation may return: declined at 100, it stores 120.
  EXPECT_EQ(Prefs::GetInt(Survey::kCloseSurvey, 0), 120);
  EXPECT_TRUE(Browser::Opened().empty());
  // One level short of the stored 120, so the invitation must still be missing. Together with the
  // next visit at exactly 120 this pins down both sides of the limit.
  game().Level = 119;
  PlayerNamed();
  OpenMenu();
  StepSeconds(1);
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp"));

  // Twenty levels on it is back; accepting opens the survey page and pays 200 coins once.
  game().Level = 120;
  PlayerNamed();
  OpenMenu();
  StepSeconds(1);
  ASSERT_TRUE(Shown("MenuCanvas/Survey/PopUp"));
  const int coins = economy->GetCoins();
  ClickAt(ScreenCentreOf("MenuCanvas/Survey/PopUp/AcceptButton"));
  // Besides opening the page, the wait lets the top bar's coin text reach the new balance, which
  // is compared below.
  StepSeconds(1.5);
  ASSERT_EQ(Browser::Opened().size(), 1u);
  EXPECT_EQ(Browser::Opened()[0], Survey::SurveyAddress + "?playerid=" + AnalyticsUserIdHelper::GetUserId());
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp"));
  EXPECT_EQ(economy->GetCoins(), coins + Survey::kCoins);
  EXPECT_EQ(TextOf(MenuScene::kCoinsText), std::to_string(coins + Survey::kCoins));
  // Level 200 is 80 levels past the accepted one, far beyond the 20 a refusal waits. Its absence
  // here therefore comes from the answer and not from that wait, and the unchanged balance shows
  // no second reward.
  game().Level = 200;
  PlayerNamed();
  OpenMenu();
  StepSeconds(1);
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp")) << "answered for good";
  EXPECT_EQ(economy->GetCoins(), coins + Survey::kCoins);
}

}  // namespace

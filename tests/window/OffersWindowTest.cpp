/*
 * Opens the menu's special offer and survey invitation under set conditions and follows them from
 * picture to payment. SetUp fixes the clock, the prices and the lives and opens the window, but
 * leaves the menu closed: a test first sets the level and any preferences it needs, then calls
 * OpenMenu and lets time pass. It checks texts and pixels, clicks, and then compares the coin
 * balance, the store calls or the opened web pages with what the click should have caused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/AnalyticsUserIdHelper.h"
#include "engine/present/device/Browser.h"
#include "engine/present/ui/Text.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"
#include "shop/SpecialOffersManager.h"
#include "shop/Survey.h"

using namespace engine;

namespace {

// The special offer and the survey invitation of the real menu, drawn off screen and used with
// the mouse.
class OffersWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    // With a zero offset and a set local time, the offer's countdown does not depend on the
    // machine's own clock or zone.
    DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(0));
    DeviceClock::SetLocalNow(DateTime(2026, 3, 2, 9, 0, 0, 0, DateTimeKind::Local));
    for (const char* name : {"mega", "legendary", "giant", "champion"}) {
      // The buy button shows this string, so the prices go in before the shop manager and the menu
      // are created.
      sdk->prices[ShopProductTable::Id(name)] = "$19.99";
    }
    shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
    Browser::Reset();
    ASSERT_TRUE(window.Open("offers test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // Runs four frames in all, enough for the store call or the closing that the tests check
  // straight after a click.
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  // False for a missing widget as well as for one that is switched off, itself or through a
  // parent.
  static bool Shown(const char* path) {
    GameObject* go = Objects::Find(path);
    return go && go->activeInHierarchy();
  }
  // Precondition: the path leads to an existing object with a Text component, as neither lookup is
  // checked here.
  static std::string TextOf(const char* path) { return Objects::Find(path)->GetComponent<Text>()->text(); }

  WindowBackend window;
  ShopManager* shop = nullptr;
};

TEST_F(OffersWindowTest, TheSpecialOfferShowsItsBundleAndSellsItWhileStayingOpen) {
  // Playing level 18 next, after a level started from the play button, at buying tier 5.
  game().Level = 17;
  // These have to be stored before OpenMenu, because the offer and its bundle are chosen once the
  // menu runs.
  Prefs::SetInt(MenuManager::kFirstLunch, 1);
  Prefs::SetInt(ShopManager::kPlayerPassDefult, 2);
  Prefs::SetInt(ShopManager::kPlayerBuyingTier, 5);
  OpenMenu();
  StepSeconds(1.5);  // the window check at 0.1 s, the queue's dispatch 0.4 s later
  SpecialOffersManager* offers = SpecialOffersManager::Instance;
  ASSERT_TRUE(offers);
  ASSERT_TRUE(offers->Showing());
  EXPECT_EQ(offers->Bundle, ShopProductTable::Id("giant"));
  EXPECT_TRUE(Shown("MenuCanvas/BottomBar/Tab0/ShopInd")) << "the shop tab is marked";
  // Taken while the offer is open, to show later that closing it removes one entry. The ASSERT
  // also keeps queued - 1 from wrapping round, as size_t is unsigned.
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
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Timer"), "Ends in 11h 59m");
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/BuyButton/Buy Text"), "$19.99");

  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("special_offer")));
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const Vector2 buy = ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/BuyButton");
  ASSERT_GT(buy.x, 0);
  // The box is 201 x 61 = 12261 pixels, so the green must fill about a sixth of it, which leaves
  // room for the price.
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
  // Long enough for a page turn to show if the click had reached the tab, in which case the page
  // would be 1.
  StepSeconds(0.8);
  EXPECT_EQ(MenuPageOnScreen(kWidth), 2) << "still the home page";

  // The buy button reaches the store; the pop-up stays open while the store answers, and after.
  sdk->ScriptPurchase(ShopProductTable::Id("giant"), FakePublisherSdk::PurchaseOutcome::Hold);
  // The store is now set to hold its answer, so the balance is noted before the click and the
  // pop-up can be checked in mid-purchase.
  const int coins = economy->GetCoins();
  ClickAt(buy);
  const auto calls = sdk->CallsTo("Purchase");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args.value("productId", ""), ShopProductTable::Id("giant"));
  EXPECT_TRUE(offers->Showing());
  // Only now does the purchase complete, and the second that follows lets the coins be granted:
  // Shop_giant, the amount written on the card.
  ASSERT_TRUE(sdk->AnswerHeld(ShopProductTable::Id("giant"), FakePublisherSdk::PurchaseOutcome::Complete));
  StepSeconds(1);
  EXPECT_EQ(economy->GetCoins(), coins + ABTestManager::EconomyConfig.Shop_giant) << "the shop's grant";
  EXPECT_TRUE(offers->Showing());
  DeviceClock::SetLocalNow(DeviceClock::Now().AddMinutes(2));
  StepSeconds(1);
  // The two minutes added to the clock take the text from 11h 59m to 11h 57m, so it follows the
  // device clock.
  EXPECT_EQ(TextOf("MenuCanvas/SpecialOffer/Offer_1/Timer"), "Ends in 11h 57m");

  // The close button lets the menu go on.
  ClickAt(ScreenCentreOf("MenuCanvas/SpecialOffer/Offer_1/Banner/CloseButton"));
  EXPECT_FALSE(offers->Showing());
  EXPECT_FALSE(Shown(kCard));
  EXPECT_FALSE(Shown("MenuCanvas/SpecialOffer/Background"));
  EXPECT_EQ(MenuSequence::Instance()->ActionsPop.size(), queued - 1) << "the next pop-up's turn";
}

TEST_F(OffersWindowTest, TheSurveyInvitationIsDeclinedThenAcceptedWithTheMouse) {
  // The desktop counts as the United States; playing level 101 next.
  game().Level = 100;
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
  EXPECT_GT(CountNear(image, decline, 60, 15, colours.button, 0.05f), 800);
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/Survey/PopUp/Title"), 150, 15, colours.darkText, 0.2f), 150)
      << "the title is written";
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/Survey/PopUp/Reward/Value"), 40, 15, colours.coin, 0.2f), 60)
      << "the 200 coins are written";

  // Declining closes it and waits 20 levels.
  ClickAt(decline);
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp"));
  EXPECT_FALSE(Shown("MenuCanvas/Survey/Dim"));
  // What is stored is the level to come back at: 100 + 20 = 120. The menu is then opened on both
  // sides of that limit, at 119 without the invitation and at 120 with it.
  EXPECT_EQ(Prefs::GetInt(Survey::kCloseSurvey, 0), 120);
  EXPECT_TRUE(Browser::Opened().empty());
  game().Level = 119;
  OpenMenu();
  StepSeconds(1);
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp"));

  // Twenty levels on it is back; accepting opens the survey page and pays 200 coins once.
  game().Level = 120;
  OpenMenu();
  StepSeconds(1);
  ASSERT_TRUE(Shown("MenuCanvas/Survey/PopUp"));
  const int coins = economy->GetCoins();
  ClickAt(ScreenCentreOf("MenuCanvas/Survey/PopUp/AcceptButton"));
  StepSeconds(1.5);
  ASSERT_EQ(Browser::Opened().size(), 1u);
  EXPECT_EQ(Browser::Opened()[0], Survey::SurveyAddress + "?playerid=" + AnalyticsUserIdHelper::GetUserId());
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp"));
  EXPECT_EQ(economy->GetCoins(), coins + Survey::kCoins);
  EXPECT_EQ(TextOf(MenuScene::kCoinsText), std::to_string(coins + Survey::kCoins));
  // Level 200 is well past the 120 stored on declining, so the invitation stays away because it
  // was accepted, not because of the wait.
  game().Level = 200;
  OpenMenu();
  StepSeconds(1);
  EXPECT_FALSE(Shown("MenuCanvas/Survey/PopUp")) << "answered for good";
  EXPECT_EQ(economy->GetCoins(), coins + Survey::kCoins);
}

}  // namespace

/*
 * Checks the menu both by the state of its objects and by the pixels they leave in the window.
 * SetUp opens the menu with four stored lives; the tests then find widgets by path, click their
 * centres through the input queue, run frames so that the menu can react, and read back texts,
 * stored values and the picture. Expected colours come from MenuStyle::palette. The pre-game test
 * sets its own flags and preferences and then opens the menu a second time.
 */
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/present/ui/PagedScrollView.h"
#include "engine/present/ui/Text.h"
#include "menu/BotBanner.h"
#include "core/Localization.h"
#include "level/PreGamePopup.h"
#include "level/PreGameSelecter.h"
#include "events/pass/CollectorsPassUtils.h"
#include "menu/LivesButton.h"
#include "menu/MenuStyle.h"
#include "menu/MenuFixture.h"
#include "shop/Survey.h"

using namespace engine;

namespace {

// The real menu scene drawn off screen at 360x640, operated with the mouse through the input.
class MenuSceneWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  // The lives are stored before the menu opens, so that it comes up showing 4. If the window
  // cannot be opened, the ASSERT leaves SetUp and GoogleTest skips the test body but still runs
  // TearDown.
  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(window.Open("menu test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(4);
    OpenMenu();
    StepSeconds(1);  // the HUD has slid in
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // A click runs four frames: two with the button down and two after its release. Whatever slides
  // or loads afterwards needs further steps by the caller.
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  int PageOnScreen() { return MenuPageOnScreen(kWidth); }

  WindowBackend window;
};

TEST_F(MenuSceneWindowTest, TheHomePageShowsALegiblePlayButtonAndTheCounts) {
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("menu_home")));
  const MenuStyle::Palette& colours = MenuStyle::palette;
  Vector2 play = ScreenCentreOf(MenuScene::kPlayButton);
  // ScreenCentreOf gives (-1, -1) for a missing widget, so this stops the test before pixels are
  // counted around a wrong point. The first box below is 121 x 41 = 4961 pixels, of which more
  // than 1000 must be green.
  ASSERT_GT(play.x, 0);
  // The button's own green, and its white label on it: both plainly there.
  EXPECT_GT(CountNear(image, play, 60, 20, colours.play, 0.05f), 1000);
  EXPECT_GT(CountNear(image, play, 40, 12, colours.text, 0.15f), 40) << "the Play label must show on the button";
  // The lives and coin blocks with their icons.
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/TopBar/LivesLabel/Heart"), 5, 5, colours.heart, 0.05f), 50);
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/TopBar/CoinsLabel/Coin"), 5, 5, colours.coin, 0.05f), 50);
  EXPECT_GT(CountNear(image, ScreenCentreOf(MenuScene::kLivesText), 12, 10, colours.text, 0.15f), 10)
      << "the lives count is written";
  EXPECT_EQ(Objects::Find(MenuScene::kLivesText)->GetComponent<Text>()->text(), "4");
  EXPECT_EQ(PageOnScreen(), BotBanner::Home);
}

// A large balance is drawn smaller, inside its label: clear of the coin and of the block's edge.
TEST_F(MenuSceneWindowTest, ALargeCoinBalanceStaysInsideItsLabel) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  // SetCoinsNoTrack takes a change, not a balance: subtracting the present coins makes the total
  // exactly 123456789.
  economy->SetCoinsNoTrack(123456789 - economy->GetCoins());
  MenuManager::Instance()->UpdateCoinText();
  Step(2);
  ASSERT_TRUE(window.Screenshot(MenuShotPath("menu_large_balance")));
  PixelImage image = window.ReadPixels();
  EXPECT_EQ(Objects::Find(MenuScene::kCoinsText)->GetComponent<Text>()->text(), "123456789");
  Rect label = RectTransform::Of(Objects::Find(MenuScene::kCoinsText))->ScreenRect();
  Rect coin = RectTransform::Of(Objects::Find("MenuCanvas/TopBar/CoinsLabel/Coin"))->ScreenRect();
  // Counts the coin-coloured pixels in the label's rows, from column x0 up to but not including
  // x1.
  auto coinColoured = [&](float x0, float x1) {
    int n = 0;
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y) {
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
        n += Near(image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)}), colours.coin, 0.3f) ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_EQ(coinColoured(label.x + label.width + 1, label.x + label.width + 12), 0) << "nothing spills to the right";
  // The count starts two pixels past the coin icon, which has the same colour and would otherwise
  // pass for digits.
  EXPECT_GT(coinColoured(coin.x + coin.width + 2, label.x + label.width), 30) << "the digits are written";
}

// The menu starts on page 2, so the order 0, 1, 3, 4, 2 makes each click turn to a different page
// and ends on the home page, where the Play button is.
TEST_F(MenuSceneWindowTest, AClickOnEachTabShowsItsPageAndPlayOpensTheLevel) {
  PixelImage previous = window.ReadPixels();
  for (int page : {0, 1, 3, 4, 2}) {
    SCOPED_TRACE(MenuScene::PageName(page));
    ClickAt(ScreenCentreOf(MenuScene::TabPath(page)));
    StepSeconds(0.8);
    EXPECT_EQ(PageOnScreen(), page);
    EXPECT_EQ(BotBanner::Instance()->currentPage, page);
    PixelImage shown = window.ReadPixels();
    window.Screenshot(MenuShotPath(std::string("menu_tab_") + MenuScene::PageName(page)));
    // Every eighth pixel in both directions is compared: 45 x 80 = 3600 samples, of which more
    // than 50 must differ from the page shown before.
    int changed = 0;
    for (int y = 0; y < kHeight; y += 8) {
      for (int x = 0; x < kWidth; x += 8) changed += Near(shown.At(x, y), previous.At(x, y), 0.02f) ? 0 : 1;
    }
    EXPECT_GT(changed, 50) << "the picture shows another page";
    previous = shown;
  }
  ClickAt(ScreenCentreOf(MenuScene::kPlayButton));
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2)) << "the play button opens the level";
  EXPECT_EQ(LivesButton::StoredLives(), 3);
}

TEST_F(MenuSceneWindowTest, TheLivesShowTheirCountdownAndAClickRefillsThemForCoins) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  // The same Text is read again after the refill, so the menu must not be reopened in between.
  auto* timer = Objects::Find("MenuCanvas/TopBar/LivesLabel/Timer")->GetComponent<Text>();
  // Only the minutes are compared, because SetUp has already let the seconds run.
  EXPECT_EQ(timer->text().substr(0, 3), "29:") << "4 of 5: the refill countdown runs";
  PixelImage image = window.ReadPixels();
  EXPECT_GT(CountNear(image, ScreenCentreOf("MenuCanvas/TopBar/LivesLabel/Timer"), 14, 5, colours.text, 0.2f), 8)
      << "the countdown is drawn";

  GameObject::Create("Localization")->AddComponent<Localization>();  // the shipped texts
  // Brings the balance to exactly 300, so a refill at 100 coins must leave 200.
  economy->SetCoinsNoTrack(300 - economy->GetCoins());
  ClickAt(ScreenCentreOf("MenuCanvas/TopBar/LivesLabel"));
  StepSeconds(0.2);
  GameObject* popup = MenuManager::Instance()->ActiveNoLives.Get();
  ASSERT_NE(popup, nullptr) << "the lives block opens the no-lives pop-up";
  auto* left = popup->transform().Find("Box/Left")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(left->text(), "4 lives left");
  ASSERT_TRUE(window.Screenshot(MenuShotPath("menu_no_lives")));
  image = window.ReadPixels();
  // The path uses the name the pop-up has at run time, so the test does not depend on how it is
  // named.
  const std::string refillPath = std::string(MenuScene::kCanvas) + "/" + popup->name() + "/Box/RefillButton";
  Vector2 refill = ScreenCentreOf(refillPath.c_str());
  EXPECT_GT(CountNear(image, refill, 30, 10, colours.play, 0.05f), 200) << "the refill button is drawn";
  ClickAt(refill);
  // Time for the refill to be paid, the lives to reach 5 and the pop-up to go before all of that
  // is read.
  StepSeconds(3);
  EXPECT_EQ(economy->GetCoins(), 200);
  EXPECT_EQ(LivesButton::StoredLives(), 5);
  EXPECT_EQ(timer->text(), "Full");
  EXPECT_FALSE(MenuManager::Instance()->ActiveNoLives);
  ASSERT_TRUE(window.Screenshot(MenuShotPath("menu_lives_full")));
}

TEST_F(MenuSceneWindowTest, ThePreGamePopUpIsDrawnAndWorksWithTheMouse) {
  // SetUp has already opened the menu once; these flags and preferences are set before OpenMenu is
  // called again, so that the new menu starts with them.
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  ABTestManager::PiggyBankConfig.PiggyBank = false;  // its unlock pop-up would cover the map
  Prefs::SetInt(Survey::kSurveyDone, 1);              // and so would the survey's invitation
  // and the live events' start panels.
  ABTestManager::RurorOrozudConfig.RurorOrozud = ABTestManager::VovoriVizaConfig.VovoriViza = false;
  ABTestManager::SpaceMissionConfig.SpaceMission = false;
  ABTestManager::TrophyTournamentConfig.TrophyTournament = false;  // and the tournament's start panel
  ABTestManager::VuzaZidConfig.VuzaZid = false;                    // and the tier event's
  GameObject* texts = GameObject::Create("Localization");
  texts->AddComponent<Localization>();
  Objects::DontDestroyOnLoad(texts);
  game().Level = 130;
  PlayerNamed();
  Prefs::SetInt(MenuManager::kLevelSafe, 130);
  OpenMenu();
  StepSeconds(1);
  EXPECT_EQ(Objects::Find(MenuScene::kPlayButton)->transform().Find("Label")->gameObject()->GetComponent<Text>()->text(),
            "Level 131") << "the button names the next level";
  ClickAt(ScreenCentreOf(MenuScene::kPlayButton));
  StepSeconds(0.3);
  auto* selecter = Objects::FindObjectOfType<PreGameSelecter>();
  ASSERT_NE(selecter, nullptr) << "the play button opens the pre-game pop-up";
  // Here the Play button stops at the pop-up, whereas in the tab test it led straight to the
  // level.
  EXPECT_FALSE(InLevel());
  // The pop-up's widgets are looked up under its run-time name; the rocket is Booster0, matching
  // the index 0 given to IsSelected.
  const std::string root = std::string(MenuScene::kCanvas) + "/" + selecter->gameObject()->name();
  const std::string rocket = root + "/Normal/BoostersCont/Booster0";
  ClickAt(ScreenCentreOf(rocket.c_str()));
  StepSeconds(0.2);
  EXPECT_TRUE(PreGameSelecter::IsSelected(0)) << "a click selects the rocket";
  ASSERT_TRUE(window.Screenshot(MenuShotPath("menu_pregame")));
  PixelImage image = window.ReadPixels();
  const MenuStyle::Palette& colours = MenuStyle::palette;
  EXPECT_GT(CountNear(image, ScreenCentreOf((rocket + "/Selected").c_str()), 6, 6, colours.play, 0.05f), 40)
      << "the selected mark is drawn";
  EXPECT_GT(CountNear(image, ScreenCentreOf((root + "/Normal/Header").c_str()), 30, 8, colours.button, 0.05f), 300);
  EXPECT_GT(CountNear(image, ScreenCentreOf((root + "/Normal/Level").c_str()), 30, 8, colours.text, 0.2f), 40)
      << "the level's title is drawn";
  const std::string play = root + "/Normal/BoostersCont/" + PreGamePopup::kPlayButton;
  EXPECT_GT(CountNear(image, ScreenCentreOf(play.c_str()), 30, 10, colours.play, 0.05f), 300);
  ClickAt(ScreenCentreOf(play.c_str()));
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2)) << "its play button opens the level";
  EXPECT_TRUE(PreGameSelecter::IsSelected(0)) << "spent by the level start, not by the pop-up";
}

}  // namespace

/*
 * Loads the menu scene, or builds a single widget by hand, and checks what a player would see on
 * the top bar, the tab rows, the paged view with its bottom bar, the pop-ups and the coin label. A
 * test acts, steps frames or seconds so that starts, timers and glides can run, and then looks.
 * The bottom bar and the scroll view each hold a current page, and the paging test checks that the
 * two agree.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/input/Input.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/PagedScrollView.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UIEvents.h"
#include "engine/storage/Prefs.h"
#include "menu/AddChild.h"
#include "menu/BotBanner.h"
#include "menu/CPIBanner.h"
#include "menu/CoinText.h"
#include "menu/EventsTab.h"
#include "menu/TabUI.h"
#include "menu/TopBar.h"

using engine::GameObject;
using engine::Objects;

namespace {

class MenuNavigationTest : public MenuFixture {
 protected:
  BotBanner& banner() { return *BotBanner::Instance(); }
  int ShownPage() { return banner().scroll->currentPage(); }
  bool Shown(const char* path) {
    GameObject* go = Objects::Find(path);
    return go && go->activeInHierarchy();
  }
};

// All four pairings of the two switches run against the same bar, so each layout must also replace
// what the row before it left. The second separator is visible in one pairing only, settings shown
// without the avatar.
TEST_F(MenuNavigationTest, TheTopBarLaysItsBlocksOutForTheSettingsButton) {
  struct Row {
    bool settings, avatar;
    float livesX, livesW, coinsX, coinsW, sep0X;
    bool sep1Shown;
  } rows[] = {
      {true, true, -88, 224, 180, 224, 36, false},
      {true, false, -228, 256, 104, 256, -66, true},
      {false, true, -64, 256, 256, 256, 88, false},
      {false, false, -188, 288, 188, 288, 0, false},
  };
  OpenMenu();
  TopBar& bar = *TopBar::Instance();
  const float y = bar.LivesLabel->anchoredPosition().y;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "settings " << row.settings << ", avatar " << row.avatar);
    // Set before the toggle, since ToggleSettingButton does the layout and has to see this row's
    // flag at that moment.
    ABTestManager::AvatarCustomizationConfig.AvatarCustomization = row.avatar;
    bar.ToggleSettingButton(row.settings);
    EXPECT_FLOAT_EQ(bar.LivesLabel->anchoredPosition().x, row.livesX);
    EXPECT_FLOAT_EQ(bar.LivesLabel->sizeDelta().x, row.livesW);
    EXPECT_FLOAT_EQ(bar.CoinsLabel->anchoredPosition().x, row.coinsX);
    EXPECT_FLOAT_EQ(bar.CoinsLabel->sizeDelta().x, row.coinsW);
    EXPECT_FLOAT_EQ(bar.Separators[0]->anchoredPosition().x, row.sep0X);
    EXPECT_EQ(bar.Separators[1]->gameObject()->activeSelf(), row.sep1Shown);
    if (row.sep1Shown) {
      EXPECT_FLOAT_EQ(bar.Separators[1]->anchoredPosition().x, 266);
    }
    EXPECT_EQ(bar.SettingsButton->activeSelf(), row.settings);
    EXPECT_FLOAT_EQ(bar.LivesLabel->anchoredPosition().y, y) << "heights and y stay";
  }
}

TEST_F(MenuNavigationTest, WithAvatarCustomizationTheIndicatorShows) {
  OpenMenu();
  EXPECT_TRUE(TopBar::Instance()->AvatarCustomizationIndicator->activeSelf());
}

TEST_F(MenuNavigationTest, ATabRowShowsOnlyTheChosenPanel) {
  GameObject* row = GameObject::Create("Tabs");
  auto* tabs = row->AddComponent<TabUI>();
  // Button i and panel i share an index. Both lists are filled before the first Step because the
  // component chooses its first tab when it starts.
  for (int i = 0; i < 3; ++i) {
    tabs->buttonsImage.push_back(GameObject::Create("Button", row)->AddComponent<engine::Image>());
    tabs->tabs.push_back(GameObject::Create("Panel", row));
  }
  Step();
  EXPECT_EQ(tabs->activeTab(), 1) << "the first tab when it starts";
  // Tabs are counted from 1 while the two lists count from 0, so ActiveTab(2) shows tabs[1] and
  // hides indexes 0 and 2.
  tabs->ActiveTab(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs->tabs[i]->activeSelf(), i == 1);
    engine::Color c = tabs->buttonsImage[i]->color();
    engine::Color want = i == 1 ? TabUI::kChosen : TabUI::kIdle;
    EXPECT_FLOAT_EQ(c.g, want.g) << i;
  }
  tabs->ActiveTab(4);  // no such tab
  EXPECT_EQ(tabs->activeTab(), 2);
}

TEST_F(MenuNavigationTest, TheEventsPageShowsComingSoonWhileNoWidgetIsActive) {
  OpenMenu();
  EventsTab& events = *EventsTab::Instance();
  GameObject* widget = GameObject::Create("RaceWidget", events.Content.Get());
  StepSeconds(0.11);
  EXPECT_FALSE(events.ComingSoonLabel->activeSelf());
  // The widget stays a child of Content, so the label depends on whether a child is active, not on
  // whether one exists.
  widget->SetActive(false);
  StepSeconds(0.11);
  EXPECT_TRUE(events.ComingSoonLabel->activeSelf());
  widget->SetActive(true);
  StepSeconds(0.11);
  EXPECT_FALSE(events.ComingSoonLabel->activeSelf());
}

TEST_F(MenuNavigationTest, TheViewOpensOnHomeAndTheBarFollowsEachPage) {
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
  Step(2);
  EXPECT_EQ(ShownPage(), BotBanner::Home);
  EXPECT_EQ(banner().currentPage, BotBanner::Home);
  EXPECT_EQ(TabsOpened(), (std::vector<int>{BotBanner::Home})) << "reported in the first frame";
  ASSERT_TRUE(Objects::Find(MenuScene::kPlayButton)->activeInHierarchy());
  // Forgets the report for the opening page, so the list checked after the loop holds just the
  // five pages chosen in it.
  sdk->ClearCalls();
  struct Row {
    int tab;  // counted from 1, as the tab buttons
    int page;
  } rows[] = {{1, BotBanner::Shop}, {2, BotBanner::Rooms}, {4, BotBanner::Leaderboard}, {5, BotBanner::Events},
              {3, BotBanner::Home}};
  // Home comes last because the view already stands there: each row then really changes the page,
  // and the marker ends under the home tab.
  for (const Row& row : rows) {
    banner().SetPage(row.tab);
    StepSeconds(0.9);  // the glide, then the tabs' 0.5 s
    EXPECT_EQ(ShownPage(), row.page);
    EXPECT_EQ(banner().currentPage, row.page);
    EXPECT_FLOAT_EQ(banner().trans[row.page]->sizeDelta().x, banner().wSelectValue);
    // The next page stands for an unselected one; the remainder by 5 wraps page 4 round to page 0.
    EXPECT_FLOAT_EQ(banner().trans[(row.page + 1) % 5]->sizeDelta().x, banner().wSelectValue_S);
    EXPECT_TRUE(banner().titles[row.page]->activeSelf());
    EXPECT_FALSE(banner().titles[(row.page + 1) % 5]->activeSelf());
  }
  EXPECT_EQ(TabsOpened(), (std::vector<int>{0, 1, 3, 4, 2}));
  EXPECT_FALSE(banner().shopF->activeSelf()) << "opening the shop hides its badge for good";
  // The marker has moved under the home tab.
  StepSeconds(1);
  EXPECT_NEAR(banner().select_->transform().position().x, banner().trans[BotBanner::Home]->transform().position().x,
              1.0);
}

TEST_F(MenuNavigationTest, APageIsFilledTheFirstTimeItOpens) {
  OpenMenu();
  EXPECT_FALSE(banner().RoomsScrollItems->activeSelf());
  EXPECT_FALSE(banner().page3Items->activeSelf());
  banner().SetPage(2);
  StepSeconds(0.5);
  EXPECT_TRUE(banner().RoomsScrollItems->activeSelf());
  // Hidden by hand so that a second filling would give itself away by switching the items on
  // again.
  banner().RoomsScrollItems->SetActive(false);  // the scene hides it again
  banner().SetPage(3);
  StepSeconds(0.5);
  banner().SetPage(2);
  StepSeconds(0.5);
  EXPECT_FALSE(banner().RoomsScrollItems->activeSelf()) << "only the first opening fills it";
  banner().SetPage(4);
  StepSeconds(0.5);
  EXPECT_TRUE(banner().page3Items->activeSelf());
}

TEST_F(MenuNavigationTest, DeveloperOptionsFlipTheirPreferences) {
  GameObject* panel = GameObject::Create("CPIBanner");
  auto* options = panel->AddComponent<CPIBanner>();
  options->buttons = {GameObject::Create("Op0", panel)->AddComponent<engine::Image>(),
                      GameObject::Create("Op1", panel)->AddComponent<engine::Image>()};
  // Stored before the first Step, when the component reads the preferences and sets its sprites.
  // Button i goes with the key "op" followed by i.
  engine::Prefs::SetInt("op1", 5);
  Step();
  EXPECT_EQ(options->buttons[0]->sprite(), options->offSprite);
  EXPECT_EQ(options->buttons[1]->sprite(), options->onSprite) << "any non-zero value is on";
  options->SetOption(0);
  EXPECT_EQ(engine::Prefs::GetInt("op0"), 1);
  EXPECT_EQ(options->buttons[0]->sprite(), options->onSprite);
  options->SetOption(0);
  EXPECT_EQ(engine::Prefs::GetInt("op0"), 0);
  // Flipping asks whether the value is zero, not whether it is 1: the stored 5 counts as on and so
  // becomes 0.
  options->SetOption(1);
  EXPECT_EQ(engine::Prefs::GetInt("op1"), 0);
}

TEST_F(MenuNavigationTest, TheBackKeyClosesThePopUp) {
  OpenMenu();
  MenuManager::Instance()->ShowNoLives();
  engine::Ref<GameObject> popup = MenuManager::Instance()->ActiveNoLives;
  ASSERT_TRUE(popup && popup->activeSelf());
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  Step();
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(MenuNavigationTest, TheCoinLabelFollowsTheBalanceEverySecond) {
  OpenMenu();
  auto* label = Objects::Find(MenuScene::kCoinsText)->GetComponent<engine::Text>();
  EXPECT_EQ(label->text(), std::to_string(economy->GetCoins()));
  economy->SetCoinsNoTrack(500);
  // A little over one second, so a refresh falls after the change wherever in its cycle the label
  // was.
  StepSeconds(1.05);
  EXPECT_EQ(label->text(), std::to_string(economy->GetCoins()));
}

TEST_F(MenuNavigationTest, AnItemFliesIntoItsContainerAndStaysThere) {
  GameObject* box = GameObject::Create("Box");
  box->transform().SetPosition({100, 50, 0});
  auto* container = box->AddComponent<AddChild>();
  GameObject* item = GameObject::Create("Item");
  item->AddComponent<engine::Animator>();
  // The flight happens outside the container: the item still has no parent at 0.45 s, and by 0.45
  // + 0.2 = 0.65 s it is a child resting at the box's x of 100.
  container->AddChildToMe(item);
  EXPECT_EQ(item->GetComponent<engine::Animator>(), nullptr) << "its own animation is removed at once";
  StepSeconds(0.45);
  EXPECT_EQ(item->transform().parent(), nullptr);
  StepSeconds(0.2);
  EXPECT_EQ(item->transform().parent(), &box->transform());
  EXPECT_NEAR(item->transform().position().x, 100, 0.01);
}

}  // namespace

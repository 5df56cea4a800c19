/*
 * Drives the leagues page: the list of ranks around the player, the climb shown after a better
 * rank, the ladder of leagues with its gifts, the period's timer and the reminder. The fixture
 * stores ranks, stars and the period's end first, then opens the menu and turns to the page, which
 * works from those stored values. Showing the page also changes them, because the previous rank
 * catches up with the current one, so each case writes its ranks again. List checks let the climb
 * finish and the rows settle before they read anything.
 */
#include "events/panels/competitive/LeaguesTabController.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/PlayerData.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/panels/MenuEventsTable.h"
#include "menu/BotBanner.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GameNotificationsManager.h"
#include "menu/MenuFixture.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"

namespace {

using engine::Prefs;
using Utils = LeagueLeaderboardUtils;

// The menu with the leagues tab: a period at rank R after a climb from P.
class LeaguesTabTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEventsTable::Install();
    // A static keeps its value from one test to the next, so it is cleared here for the reminder
    // test to start from false.
    LeaguesTabController::NotificationsCreated = false;
    // Without this mark the first menu would set up a rank and a period of its own over the values
    // SetRanks writes.
    Prefs::SetInt(LeaguesManager::kLeaguesV2Initialized, 1);
  }
  // The current rank is kept in the game data and everything else in the preferences. A previous
  // rank with a larger number than the current one means a climb. Call it before OpenMenu, so that
  // the new page finds the values.
  void SetRanks(int previous, int rank, int previousStars = 20, int stars = 30, double hoursLeft = 30) {
    game().RankLeaderboard = rank;
    data->Save(game());
    Prefs::SetInt(Utils::kPreviousRank, previous);
    Prefs::SetInt(Utils::kPreviousStars, previousStars);
    Prefs::SetInt(Utils::kScore, stars);
    Prefs::SetString(Utils::kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(hoursLeft)));
  }
  LeaguesTabController& ShowTab() {
    // SetPage takes a number one above the page constant, here and in LeaveTab. The second stepped
    // afterwards gives the page time to turn.
    BotBanner::Instance()->SetPage(BotBanner::Leaderboard + 1);
    StepSeconds(1.0);
    LeaguesTabController* tab = LeaguesTabController::Instance();
    EXPECT_NE(tab, nullptr);
    return *tab;
  }
  void LeaveTab() {
    BotBanner::Instance()->SetPage(BotBanner::Home + 1);
    StepSeconds(1.0);
  }
  // Until the climb (if any) is over and the list is settled.
  void Settle(LeaguesTabController& tab) {
    // At most 200 steps of 0.05 s, which is 10 seconds, so a climb that does not end fails the
    // caller's checks and does not hang the test.
    for (int i = 0; i < 200 && (tab.animating() || tab.ListedRanks().empty()); ++i) StepSeconds(0.05);
    StepSeconds(1.2);
  }
  static std::vector<int> Ranks(int from, int to) {
    std::vector<int> r;
    for (int k = from; k <= to; ++k) r.push_back(k);
    return r;
  }
  // Five ranks on either side, with 0 for the player: Around(40) is 35 to 39, 0, 41 to 45. It
  // holds from rank 6 on; nearer the top the lower numbers would fall below 1, so those lists are
  // written out by hand.
  static std::vector<int> Around(int rank) {
    std::vector<int> r = Ranks(rank - 5, rank - 1);
    r.push_back(0);
    for (int k = rank + 1; k <= rank + 5; ++k) r.push_back(k);
    return r;
  }
};

TEST_F(LeaguesTabTest, TheListAroundThePlayerAfterAClimbOrWithout) {
  struct Case {
    const char* name;
    int previous, rank;
    std::vector<int> listed;  // from the top; 0 the player's row
    bool podium;
  };
  // A settled list has 11 rows even at the top, where it stops at rank 1 and reaches further down:
  // third place lists 1, 2, the player, then 4 to 11. In these cases the podium is hidden as soon
  // as the list itself includes rank 1.
  std::vector<int> third = {1, 2, 0};
  for (int k = 4; k <= 11; ++k) third.push_back(k);
  std::vector<int> sixth = {1, 2, 3, 4, 5, 0};
  for (int k = 7; k <= 11; ++k) sixth.push_back(k);
  std::vector<int> first = {0};
  for (int k = 2; k <= 11; ++k) first.push_back(k);
  const std::vector<Case> cases = {
      {"no climb at 40", 40, 40, Around(40), true},
      {"a climb from 300 to 260", 300, 260, Around(260), true},
      {"third", 3, 3, third, false},
      {"sixth", 6, 6, sixth, false},
      {"first after a climb", 5, 1, first, false},
      {"a previous rank far better than the rank (an older period)", 20, 1000, Around(1000), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRanks(c.previous, c.rank);
    OpenMenu();
    LeaguesTabController& tab = ShowTab();
    Settle(tab);
    EXPECT_EQ(tab.ListedRanks(), c.listed);
    EXPECT_EQ(tab.PodiumParent->activeSelf(), c.podium);
    EXPECT_EQ(Prefs::GetInt(Utils::kPreviousRank), c.rank);
  }
}

TEST_F(LeaguesTabTest, TheClimbIsReplayedOnceWithinItsTime) {
  SetRanks(300, 260, 20, 32);
  OpenMenu();
  LeaguesTabController& tab = ShowTab();
  // The 11 rows of a settled list, and 45 more for a climb of 40 ranks.
  EXPECT_EQ(tab.builtRows(), 11u + 45u);
  ASSERT_TRUE(tab.animating());
  // ShowTab has already stepped one second when the count starts, hence the 1.0 taken off the
  // lower bound: 0.9 + 4.5 - 1.0 = 4.4 s at least, and 7 s at most. The loop's limit of 10 s lies
  // above both, so a stuck climb fails the upper bound.
  double seconds = 0;
  while (tab.animating() && seconds < 10) {
    StepSeconds(0.05);
    seconds += 0.05;
  }
  // 1 s after the page shows, then 4.5 to 6 s.
  EXPECT_GE(seconds, 0.9 + 4.5 - 1.0);
  EXPECT_LE(seconds, 1.0 + 6.0);
  EXPECT_EQ(tab.animations(), 1);
  EXPECT_EQ(Prefs::GetInt(Utils::kPreviousRank), 260);
  EXPECT_EQ(Prefs::GetInt(Utils::kPreviousStars), 32);
  LeaveTab();
  ShowTab();
  // Longer than the longest climb of 7 s, so a replay would have been counted by then.
  StepSeconds(8);
  EXPECT_EQ(tab.animations(), 1) << "shown once";
  // A new menu shows the settled list at once.
  OpenMenu();
  LeaguesTabController& again = ShowTab();
  Settle(again);
  EXPECT_EQ(again.animations(), 0);
  EXPECT_EQ(again.ListedRanks(), Around(260));
}

TEST_F(LeaguesTabTest, TheLadderMarksTheGiftsStillToEarnAndTheTimerShowsTheTimeLeft) {
  auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  player->CurrentLeagueIndex = 2;
  data->Save(*player);
  for (int i = 0; i < 6; ++i) Prefs::SetInt(Utils::GiftKey(i), i == 4 ? 1 : 0);
  SetRanks(40, 40, 20, 30, 50);
  OpenMenu();
  LeaguesTabController& tab = ShowTab();
  // A gift is pending only if its league is above the player's and it is unclaimed. With league 2
  // and gift 4 claimed, that leaves 3 and 5; leagues 0 to 2 show none although their keys say
  // unclaimed.
  const bool pending[] = {false, false, false, true, false, true};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(tab.GiftsIcons[i]->activeSelf(), pending[i]) << i;
    EXPECT_FLOAT_EQ(tab.LeaguesIcons[i]->color().a, i > 2 ? 0.5f : 1.0f) << i;
    EXPECT_EQ(tab.ActiveArrows[i]->activeSelf(), i < 2) << i;
  }
  EXPECT_EQ(tab.TimerText->text().substr(0, 2), "2d");
  // Past the end the tab only says so: the level-won screen settles the period.
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddHours(51));
  StepSeconds(1.1);
  EXPECT_EQ(tab.TimerText->text(), "Ended");
  EXPECT_EQ(game().RankLeaderboard, 40);
  // The clock put back shows the time left again.
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddHours(-50));
  StepSeconds(1.1);
  EXPECT_NE(tab.TimerText->text(), "Ended");
}

TEST_F(LeaguesTabTest, TheGiftBubbleFitsItsItemsAndStaysOnThePageUnderItsIcon) {
  struct Case {
    int sagaLevel;  // skip-its are gifts from level 100 on
    int league;
    int items;
    // The width is 64 plus 104 for each item: 64, 168 and 272 for none, one and two.
    engine::Vector2 size;
    float x;
  };
  // Silver: 50 coins and 2 rockets; Emerald: 2 skip-its; Diamond: 200 coins and 2 skip-its,
  // then pulled 36 inward of its icon at 300.
  const Case cases[] = {{10, 1, 2, {272, 168}, -180}, {10, 3, 0, {64, 168}, 60},  {10, 5, 1, {168, 168}, 300},
                        {100, 3, 1, {168, 168}, 60},  {100, 5, 2, {272, 168}, 264}};
  Prefs::SetInt(Utils::GiftKey(4), 1);
  SetRanks(40, 40);
  OpenMenu();
  LeaguesTabController& tab = ShowTab();
  // The menu stays open while the saga level changes, so the bubble must work out its items each
  // time it is shown: league 3 has none at level 10 and one at level 100.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sagaLevel) + " " + std::to_string(c.league));
    game().Level = c.sagaLevel;
    data->Save(game());
    ASSERT_TRUE(tab.IconParents[static_cast<size_t>(c.league)]->enabled()) << "its gift is pending";
    tab.ShowBubbleParent(c.league);
    ASSERT_TRUE(tab.RewardsBubbleParent->activeSelf());
    const engine::RectTransform* bubble = engine::RectTransform::Of(tab.RewardsBubble.Get());
    EXPECT_FLOAT_EQ(bubble->sizeDelta().x, c.size.x);
    EXPECT_FLOAT_EQ(bubble->sizeDelta().y, c.size.y);
    EXPECT_FLOAT_EQ(bubble->anchoredPosition().x, c.x);
    // Icons stand 120 apart from -300, so league 1 is at -180 and league 5 at 300. The tip stays
    // under its icon even where the bubble itself is pulled inward to 264.
    const float icon = static_cast<float>(c.league) * LeaguesTabController::ICONS_SPAN - LeaguesTabController::ICONS_RANGE;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(tab.RewardsBubbleTip.Get())->anchoredPosition().x, icon);
    // Widgets past the item count must be off, or a smaller bubble would still show items of the
    // larger one before it.
    for (int k = 0; k < LeaguesTabController::kBubbleWidgets; ++k) {
      EXPECT_EQ(tab.ProgressRewardVisualizers[static_cast<size_t>(k)]->gameObject()->activeSelf(), k < c.items) << k;
    }
  }
  EXPECT_FALSE(tab.IconParents[0]->enabled()) << "the current league has no gift to show";
  EXPECT_FALSE(tab.IconParents[4]->enabled()) << "a claimed gift's button does not react";
}

TEST_F(LeaguesTabTest, TheReminderHasItsOwnIdAndComesSixHoursBeforeTheEnd) {
  Prefs::SetInt(NotificationsManager::kNotificationsEnabled, 1);
  // The start-up's notifications manager, kept across the scenes.
  engine::GameObject* kept = engine::GameObject::Create("NotificationsManager");
  // OpenMenu changes the scene, and the notifications manager has to outlive that to receive the
  // reminder.
  engine::Objects::DontDestroyOnLoad(kept);
  auto* notices = kept->AddComponent<NotificationsManager>();
  notices->GameNotificationsManager = kept->AddComponent<GameNotificationsManager>();
  Step();
  notices->Initialize();
  Step(2);
  // 30 hours left less the six hours' notice puts the delivery 24 hours from now.
  SetRanks(40, 40, 20, 30, 30);
  OpenMenu();
  ShowTab();
  StepSeconds(1);
  int found = 0;
  for (const auto& p : notices->GameNotificationsManager->PendingNotifications()) {
    if (p.notification.id != NotificationsUtils::LEAGUES_REMINDER_NOTIFICATION_ID) continue;
    ++found;
    ASSERT_TRUE(p.notification.deliveryTime.has_value());
    EXPECT_NEAR((*p.notification.deliveryTime - engine::DeviceClock::Now()).TotalHours(), 24, 0.01);
  }
  // Exactly one: neither missing nor scheduled twice.
  EXPECT_EQ(found, 1);
  EXPECT_NE(NotificationsUtils::LEAGUES_REMINDER_NOTIFICATION_ID, NotificationsUtils::ROCKET_RUSH_REMINDER_NOTIFICATION_ID);
}

TEST_F(LeaguesTabTest, LeaguesOffLeavesThePageAsItWas) {
  ABTestManager::LeaguesConfig.Leagues = false;
  OpenMenu();
  StepSeconds(1);
  // Not even the page's object is built, so there is nothing to hide or switch off.
  EXPECT_EQ(LeaguesTabController::Instance(), nullptr);
  EXPECT_EQ(engine::Objects::Find("LeaguesTab"), nullptr);
}

}  // namespace

#include "events/panels/competitive/BlitzBattleManager.h"

#include <gtest/gtest.h>

#include "ContestMenuFixture.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "menu/NotificationsUtils.h"

namespace {

using Utils = BlitzBattleUtils;

class BlitzBattleManagerTest : public ContestMenuFixture {
 protected:
  BlitzBattleManagerTest() : ContestMenuFixture("BlitzBattleManager") {}
  static BlitzBattleManager* Blitz() { return BlitzBattleManager::Instance(); }
  // The player starts a battle from the indicator's start panel now.
  void StartBattle() {
    Blitz()->OnIndicatorPressed();
    ASSERT_TRUE(Shown(Blitz()->StartPanel));
    ASSERT_TRUE(Shown(Blitz()->StartButtonParent));
    Blitz()->StartEvent();
    StepSeconds(1);
    DismissAll();  // the lives pop-up
  }
  // Bots 1..ahead at 10 points a minute, the others at none.
  static void BotsAhead(int ahead) {
    for (int i = 1; i < Utils::CONTESTANTS_COUNT; ++i) Utils::SetContestantProgressPerMinute(i, i <= ahead ? 10.f : 0.f);
  }
  bool IndicatorShown() const { return Shown(BlitzBattleManager::Instance()->Indicator.root); }
};

TEST_F(BlitzBattleManagerTest, BelowItsLevelTheBattleKeepsItsPendingPointsAndShowsNothing) {
  level = 100;
  Utils::SetAccumulatedProgress(7);
  RestartOn(nullptr, Jan(12, 10));
  ASSERT_NE(Blitz(), nullptr);
  EXPECT_FALSE(Blitz()->event().IsFeatureActive());
  EXPECT_FALSE(IndicatorShown());
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 7);
  EXPECT_FALSE(engine::Prefs::HasKey("CurrentBlitzBattleEnded"));
}

TEST_F(BlitzBattleManagerTest, AWeekOfBattles) {
  struct Day {
    engine::DateTime at;
    bool shown;  // the indicator of a player with no battle
  };
  // Monday to Thursday it is offered; from Friday 00:00 to Monday 00:00 it is not.
  const Day days[] = {{Jan(12, 10), true}, {Jan(15, 23, 30), true}, {Jan(16, 0, 1), false},
                      {Jan(18, 22), false}, {Jan(19, 0, 1), true}};
  for (const Day& d : days) {
    RestartOn(nullptr, d.at);
    EXPECT_EQ(IndicatorShown(), d.shown) << d.at.ToString();
  }
}

TEST_F(BlitzBattleManagerTest, ABattleStartedThursdayNightRunsIntoFridayAndTheWeekendWaits) {
  // Started at 23:30, and the next Thursday at 23:59: each runs its hour into Friday, then waits
  // there to be claimed.
  struct Row {
    int week;  // days after the 15th
    engine::DateTime start, running, over;
  } rows[] = {{0, Jan(15, 23, 30), Jan(16, 0, 20), Jan(16, 0, 40)}, {7, Jan(22, 23, 59), Jan(23, 0, 50), Jan(23, 1, 10)}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "started at 23:" << row.start.Minute());
    RestartOn(nullptr, row.start);
    StartBattle();
    EXPECT_TRUE(Blitz()->GetEventStatus().first);
    EXPECT_NEAR(economy->GetInfinitLivesSec(), 60 * 60, 90);
    const std::optional<double> reminder = NoticeInMinutes(NotificationsUtils::BLITZ_BATTLE_REMINDER_NOTIFICATION_ID);
    ASSERT_TRUE(reminder);
    EXPECT_NEAR(*reminder, 45, 0.2);
    RestartOn(nullptr, row.running);  // Friday: still running, still shown
    EXPECT_TRUE(Blitz()->GetEventStatus().first);
    EXPECT_TRUE(IndicatorShown());
    RestartOn(nullptr, row.over);  // over, unclaimed: shown on the weekend
    EXPECT_TRUE(IndicatorShown());
    Blitz()->OnIndicatorPressed();
    ASSERT_TRUE(Shown(Blitz()->ClaimButton));
    Blitz()->EndEvent();
    DismissAll();
    StepSeconds(2);
    EXPECT_FALSE(IndicatorShown());  // ended on the weekend: nothing until Monday
    RestartOn(nullptr, Jan(17 + row.week, 12));
    EXPECT_FALSE(IndicatorShown());
    RestartOn(nullptr, Jan(19 + row.week, 8));
    EXPECT_TRUE(IndicatorShown());
    Blitz()->OnIndicatorPressed();
    EXPECT_TRUE(Shown(Blitz()->StartButtonParent));
    Blitz()->ToggleStartPanel(false);
  }
}

TEST_F(BlitzBattleManagerTest, ABattleStartedAtMidnightIsClaimedTheNextDayAndThatDayStaysFree) {
  RestartOn(nullptr, Jan(13, 23, 59));
  StartBattle();
  RestartOn(nullptr, Jan(14, 0, 30));  // after midnight: still running
  EXPECT_TRUE(Blitz()->GetEventStatus().first);
  RestartOn(nullptr, Jan(14, 1, 5));
  EXPECT_FALSE(Blitz()->IsToday());
  EXPECT_TRUE(IndicatorShown());
  EXPECT_EQ(Blitz()->Indicator.rankLabel->activeSelf(), false);  // another day: the ribbon keeps its running look
  Blitz()->OnIndicatorPressed();
  EXPECT_TRUE(Shown(Blitz()->ClaimButton));
  Blitz()->EndEvent();
  DismissAll();
  StepSeconds(2);
  EXPECT_TRUE(IndicatorShown());  // Wednesday's own battle is still to play
  Blitz()->OnIndicatorPressed();
  Blitz()->StartEvent();
  StepSeconds(2);
  DismissAll();
  RestartOn(nullptr, Jan(14, 2, 10));
  Blitz()->OnIndicatorPressed();
  Blitz()->EndEvent();
  DismissAll();
  StepSeconds(2);
  EXPECT_FALSE(IndicatorShown());  // claimed today: hidden till tomorrow
  RestartOn(nullptr, Jan(15, 0, 0, 5));
  EXPECT_TRUE(IndicatorShown());
}

TEST_F(BlitzBattleManagerTest, PointsFromAWonLevelApplyRunningOrNotAndDoubleUnderDoubleRewards) {
  RestartOn(nullptr, Jan(12, 10));
  StartBattle();
  Utils::SetAccumulatedProgress(7);
  economy->SetX2Rewards(60);
  RestartOn(nullptr, Jan(12, 10, 30));
  EXPECT_EQ(Utils::GetPlayerProgress(), 14);
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 0);
  Utils::SetAccumulatedProgress(5);  // loops closed in the hour, level won after it
  RestartOn(nullptr, Jan(12, 11, 30));
  EXPECT_FALSE(Blitz()->GetEventStatus().first);
  EXPECT_EQ(Utils::GetPlayerProgress(), 14 + 5);  // the hour of double rewards is over too
}

TEST_F(BlitzBattleManagerTest, FirstPlaceIsPaidOnceWhateverTheKillOthersNothing) {
  struct Case {
    int ahead;
    int coins;
  };
  const Case cases[] = {{0, 100}, {1, 0}};
  int day = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    RestartOn(nullptr, Jan(day, 9));
    StartBattle();
    BotsAhead(c.ahead);
    Utils::SetPlayerProgress(300);
    RestartOn(nullptr, Jan(day, 10, 30));
    Blitz()->OnIndicatorPressed();
    ASSERT_TRUE(Shown(Blitz()->ClaimButton));
    EXPECT_EQ(Utils::GetPlayerRank(), c.ahead);
    const int before = economy->GetCoins();
    auto disks = KillPoints([&] { Blitz()->EndEvent(); });
    EXPECT_EQ(economy->GetCoins(), before + c.coins);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBlitzBattleEnded"), 1);
    for (const auto& disk : disks) {
      RestartOn(disk.get(), Jan(day, 10, 31));
      EXPECT_EQ(economy->GetCoins(), before + c.coins);
      EXPECT_EQ(engine::Prefs::GetInt("CurrentBlitzBattleEnded"), 1);
      EXPECT_TRUE(Blitz()->IsEnded());  // nothing left to claim
    }
    DismissAll();
    ++day;
  }
}

TEST_F(BlitzBattleManagerTest, TheStartPaysItsLivesOnceAcrossAKill) {
  RestartOn(nullptr, Jan(12, 10));
  Blitz()->OnIndicatorPressed();
  auto disks = KillPoints([&] { Blitz()->StartEvent(); });
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartOn(disk.get(), Jan(12, 10, 1));
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBlitzBattleEnded"), 0);
    EXPECT_TRUE(Blitz()->GetEventStatus().first);
    EXPECT_NEAR(economy->GetInfinitLivesSec(), 60 * 60, 90);
    EXPECT_TRUE(Blitz()->IsToday());
  }
}

TEST_F(BlitzBattleManagerTest, TheFinishedLabelIsTheTournamentsEntryToo) {
  RestartOn(nullptr, Jan(12, 9));
  StartBattle();
  RestartOn(nullptr, Jan(12, 10, 30));
  Blitz()->OnIndicatorPressed();
  EXPECT_TRUE(Shown(Blitz()->FinishedLabel));
  EXPECT_EQ(engine::Prefs::GetInt("IsFinishedLabelShown"), 1);
  Blitz()->ToggleProgressPanel(false);
  Blitz()->OnIndicatorPressed();
  EXPECT_FALSE(Shown(Blitz()->FinishedLabel));  // once
  engine::Prefs::SetInt("IsFinishedLabelShown", 0);  // a tournament started meanwhile
  RestartOn(nullptr, Jan(12, 10, 40));
  Blitz()->OnIndicatorPressed();
  EXPECT_TRUE(Shown(Blitz()->FinishedLabel));  // so the battle's label shows again
}

TEST_F(BlitzBattleManagerTest, TheStartNoticeIsForTomorrowOneOClockFromMondayToWednesday) {
  struct Case {
    engine::DateTime now;
    std::optional<double> hours;
  };
  const Case cases[] = {
      {Jan(12, 10), 27},              // Monday 10:00: Tuesday 13:00
      {Jan(14, 22, 30, 15), 14.5 - 15.0 / 3600},  // Wednesday 22:30:15: Thursday 13:00
      {Jan(15, 9), std::nullopt},     // Thursday: less than a day to Friday
      {Jan(17, 9), std::nullopt},     // the weekend
  };
  RestartOn(nullptr, Jan(12, 10));
  for (const Case& c : cases) {
    At(c.now);
    const std::optional<engine::TimeSpan> planned = Blitz()->PlannedStartNotification();
    ASSERT_EQ(planned.has_value(), c.hours.has_value()) << c.now.ToString();
    if (planned) {
      EXPECT_NEAR(planned->TotalHours(), *c.hours, 1e-6) << c.now.ToString();
    }
  }
}

}  // namespace

#include "events/panels/competitive/EpisodeRaceManagerNew.h"

#include <gtest/gtest.h>

#include "ContestMenuFixture.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "events/competitive/EpisodeRaceUtils.h"
#include "menu/NotificationsUtils.h"

namespace {

using Utils = EpisodeRaceUtils;

class EpisodeRaceManagerNewTest : public ContestMenuFixture {
 protected:
  EpisodeRaceManagerNewTest() : ContestMenuFixture("EpisodeRaceManagerNew") { level = 20; }
  static EpisodeRaceManagerNew* Race() { return EpisodeRaceManagerNew::Instance(); }
  void Start() {
    Race()->OnIndicatorPressed();
    ASSERT_TRUE(Shown(Race()->StartPanel));
    // Minutes per level of the four bots: home 1 h 10, 2 h 20, 3 h 30 and 4 h 40 after the start.
    engine::Random::Script({5, 10, 15, 20});
    Race()->OnStartButtonPressed();
    StepSeconds(4);
  }
  void Cleared(int lastLevel, engine::DateTime at) {
    level = lastLevel;
    RestartOn(nullptr, at);
  }
  bool WidgetShown() const { return Shown(EpisodeRaceManagerNew::Instance()->Indicator.root); }
  // A race started on Monday 10:00 on the next level (the level only grows: each race runs on
  // from where the last one ended), its finish level cleared at the arrival time, ended by
  // closing the progress panel at Monday 13:40 (three bots home by then).
  void RaceEndedAfterArrivalAt(engine::DateTime arrival) {
    const int first = level + 1;
    engine::Prefs::SetInt(Utils::kLastDay, 12);
    engine::Prefs::SetInt(Utils::kStartingLevel, first);
    RestartOn(nullptr, Jan(12, 10));
    Start();
    ASSERT_EQ(Race()->RaceStartingLevel, first);
    Cleared(Race()->FinishLevel(), arrival);
    ASSERT_TRUE(Race()->IsRacePlayerArrived);
    RestartOn(nullptr, Jan(12, 13, 40));
    Race()->ShowProgressPanel();
    Race()->ToggleProgressPanel(false);
    ASSERT_FALSE(Race()->IsRaceStarted());
  }
};

TEST_F(EpisodeRaceManagerNewTest, TheOfferMovesOnEachNewDayUntilARaceStarts) {
  // A first menu ever on level 20: the offer moves to 22 (next day rule), hidden till 21 is cleared.
  RestartOn(nullptr, Jan(12, 10));
  EXPECT_EQ(Race()->RaceStartingLevel, 22);
  EXPECT_FALSE(WidgetShown());
  Cleared(21, Jan(12, 12));
  EXPECT_TRUE(WidgetShown());
  Cleared(21, Jan(13, 9));  // a new day, not started: moved on again
  EXPECT_EQ(Race()->RaceStartingLevel, 23);
  EXPECT_FALSE(WidgetShown());
  Cleared(22, Jan(17, 10));  // Saturday: never on the weekend
  EXPECT_FALSE(WidgetShown());
  // The rule reads the day of the month: the 13th of February is the same day as the 13th.
  engine::Prefs::SetInt(Utils::kLastDay, 13);
  Cleared(30, engine::DateTime{2026, 2, 13, 10, 0, 0, 0, engine::DateTimeKind::Local});
  EXPECT_EQ(Race()->RaceStartingLevel, 24);  // as Saturday's move left it
  Cleared(30, engine::DateTime{2026, 2, 16, 10, 0, 0, 0, engine::DateTimeKind::Local});
  EXPECT_EQ(Race()->RaceStartingLevel, 32);
}

TEST_F(EpisodeRaceManagerNewTest, AnOldOfferBelowTheStartingLevelIsRaised) {
  engine::Prefs::SetInt(Utils::kStartingLevel, 5);
  engine::Prefs::SetInt(Utils::kLastDay, 12);
  level = 8;
  RestartOn(nullptr, Jan(12, 10));
  EXPECT_EQ(Race()->RaceStartingLevel, 12);
  EXPECT_EQ(engine::Prefs::GetInt(Utils::kStartingLevel), 12);
}

TEST_F(EpisodeRaceManagerNewTest, ArrivingBeforeTheBotsFreezesThemAndTheRaceEndsWithThreeHome) {
  engine::Prefs::SetInt(Utils::kLastDay, 12);
  engine::Prefs::SetInt(Utils::kStartingLevel, 21);
  RestartOn(nullptr, Jan(12, 10));
  ASSERT_TRUE(WidgetShown());
  Start();
  ASSERT_TRUE(Race()->IsRaceStarted());
  EXPECT_EQ(Race()->RaceStartingLevel, 21);
  EXPECT_EQ(Race()->FinishLevel(), 34);
  const std::optional<double> notice = NoticeInMinutes(NotificationsUtils::REWARD_RACE_REMINDER_NOTIFICATION_ID);
  ASSERT_TRUE(notice);
  EXPECT_NEAR(*notice, 120, 0.2);
  EXPECT_EQ(Utils::GetFinishTime(4), 16800);
  Cleared(34, Jan(12, 10, 30));  // the finish level cleared half an hour in
  EXPECT_TRUE(Race()->IsRacePlayerArrived);
  EXPECT_NEAR(Utils::GetContestantProgress(1, 1e9, true), 1800.0 / 4200, 0.001);
  EXPECT_EQ(Race()->GetPlayerRank(), 1);
  StepSeconds(1);
  EXPECT_EQ(Race()->TimerTexts[0]->text(), "Finished");
  RestartOn(nullptr, Jan(12, 12, 30));  // two bots home by the clock: closing does not end it
  Race()->ShowProgressPanel();
  Race()->ToggleProgressPanel(false);
  EXPECT_TRUE(Race()->IsRaceStarted());
  RestartOn(nullptr, Jan(12, 13, 40));  // three
  Race()->ShowProgressPanel();
  const int before = economy->GetCoins();
  auto disks = KillPoints([&] { Race()->ToggleProgressPanel(false); });
  EXPECT_FALSE(Race()->IsRaceStarted());
  EXPECT_EQ(economy->GetCoins(), before + 100);
  EXPECT_EQ(engine::Prefs::GetInt(Utils::kStartingLevel), 34 + 10000);
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartOn(disk.get(), Jan(12, 13, 41));
    EXPECT_EQ(economy->GetCoins(), before + 100);
    EXPECT_FALSE(Race()->IsRaceStarted());
    EXPECT_EQ(engine::Prefs::GetInt(Utils::kPlayerArrived), 0);
  }
}

TEST_F(EpisodeRaceManagerNewTest, BotsWinTiesAndFourthPlaceGetsNoChest) {
  engine::Prefs::SetInt(Utils::kLastDay, 12);
  engine::Prefs::SetInt(Utils::kStartingLevel, 21);
  RestartOn(nullptr, Jan(12, 10));
  Start();
  Cleared(34, Jan(12, 15, 0));  // every bot home at the arrival: all at 1.0 with the player
  EXPECT_EQ(Race()->GetPlayerRank(), 5);
  Race()->ShowProgressPanel();
  const int before = economy->GetCoins();
  Race()->ToggleProgressPanel(false);
  DismissAll();
  EXPECT_EQ(economy->GetCoins(), before);
  EXPECT_FALSE(Race()->IsRaceStarted());
}

TEST_F(EpisodeRaceManagerNewTest, TheEndPanelOffersThePlacesCoinsAndTheLostPanelTheOtherPlaces) {
  // Arrivals: before every bot (1st), after the first two bots (3rd), after all four (5th).
  struct Row {
    engine::DateTime arrival;
    int place;
    int owed;
  } rows[] = {{Jan(12, 10, 30), 1, 150}, {Jan(12, 12, 30), 3, 50}, {Jan(12, 15, 0), 5, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "place " << row.place);
    RaceEndedAfterArrivalAt(row.arrival);
    EXPECT_EQ(Race()->EndPosition, row.place);
    EXPECT_EQ(Race()->EndRewardValue, row.owed);
    EXPECT_EQ(engine::Prefs::GetInt(Utils::kEndReward), row.owed);
    EXPECT_EQ(Shown(Race()->EndPanel), row.owed > 0);
    EXPECT_EQ(Shown(Race()->EndLostPanel), row.owed == 0);
    if (row.owed > 0) {
      EXPECT_EQ(Race()->EndRewardText->text(), std::to_string(row.owed));
    }
    DismissAll();
    EXPECT_FALSE(Shown(Race()->EndPanel));
    EXPECT_FALSE(Shown(Race()->EndLostPanel));
    EXPECT_EQ(engine::Prefs::GetInt(Utils::kEndReward), 0);
    RestartOn(nullptr, Jan(12, 14));  // nothing owed: neither panel again
    EXPECT_FALSE(Shown(Race()->EndPanel));
    EXPECT_FALSE(Shown(Race()->EndLostPanel));
  }
}

TEST_F(EpisodeRaceManagerNewTest, TheEndPanelsCoinsArePaidOnceAcrossARestartAndAKill) {
  // Collected once, twice with a watched video, and not at all with a video left early.
  struct Row {
    const char* how;
    bool video;
    bool watched;
    int paid;
  } rows[] = {{"collect", false, false, 150}, {"video", true, true, 300}, {"video left", true, false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    RaceEndedAfterArrivalAt(Jan(12, 10, 30));
    RestartOn(nullptr, Jan(12, 13, 45));  // still owed after a restart: the panel again
    ASSERT_TRUE(Shown(Race()->EndPanel));
    ASSERT_EQ(Race()->EndRewardValue, 150);
    const int before = economy->GetCoins();
    sdk->rewardedVideoCompletes = row.watched;
    auto disks = KillPoints([&] {
      if (row.video) {
        Race()->TryClaimDoubleRaceReward();
      } else {
        Race()->ClaimRaceReward(1);
      }
    });
    sdk->rewardedVideoCompletes = true;
    EXPECT_EQ(economy->GetCoins(), before + row.paid);
    EXPECT_EQ(Shown(Race()->EndPanel), row.paid == 0);
    EXPECT_EQ(disks.empty(), row.paid == 0);
    for (const auto& disk : disks) {
      RestartOn(disk.get(), Jan(12, 13, 46));
      EXPECT_EQ(economy->GetCoins(), before + row.paid);
      EXPECT_FALSE(Shown(Race()->EndPanel)) << "paid: never offered again";
      EXPECT_EQ(engine::Prefs::GetInt(Utils::kEndReward), 0);
    }
    RestartOn(nullptr, Jan(12, 13, 47));
    EXPECT_EQ(Shown(Race()->EndPanel), row.paid == 0);
    if (row.paid == 0) Race()->ClaimRaceReward(1);
  }
}

TEST_F(EpisodeRaceManagerNewTest, AKillAtTheRacesEndLeavesItsCoinsOwedOrTheRaceRunning) {
  engine::Prefs::SetInt(Utils::kLastDay, 12);
  engine::Prefs::SetInt(Utils::kStartingLevel, 21);
  RestartOn(nullptr, Jan(12, 10));
  Start();
  Cleared(34, Jan(12, 10, 30));
  RestartOn(nullptr, Jan(12, 13, 40));
  Race()->ShowProgressPanel();
  const int before = economy->GetCoins();
  auto disks = KillPoints([&] { Race()->ToggleProgressPanel(false); });
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartOn(disk.get(), Jan(12, 13, 41));
    // The end step is whole: the race over with its coins owed (the chest paid with it).
    EXPECT_FALSE(Race()->IsRaceStarted());
    EXPECT_EQ(Race()->EndRewardValue, 150);
    EXPECT_TRUE(Shown(Race()->EndPanel));
    Race()->ClaimRaceReward(1);
    EXPECT_EQ(economy->GetCoins(), before + 100 + 150);
  }
}

}  // namespace

/*
 * Takes the trophy tournament through its week on a simulated clock: joining from the start panel,
 * applying pending trophies, planning notifications, ranking the player and paying the gift. Most
 * cases join through JoinThroughThePanel, fix the standings with BotsAhead, move the clock with At
 * and reopen the menu, which settles the contest for the new time. The player's trophies and the
 * bots' rates live in saved preferences, so they outlast a reopened menu or a restart. RestartAt
 * brings the game up from a disk captured in the middle of a join or a claim, to show that each
 * reward is paid once.
 */
#include "events/panels/competitive/TrophyTournamentManager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/competitive/TrophyTournamentEntryController.h"
#include "menu/GiftType.h"
#include "menu/RewardSkins.h"
#include "menu/MenuFixture.h"
#include "menu/NotificationsUtils.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Utils = TrophyTournamentUtils;

// The 12th is a Monday, so the first contest runs from the 12th at 00:00 to Wednesday the 14th at
// 12:00, and the weekend starts on the 17th.
DateTime Jan(int day, int hour, int minute = 0) {
  return DateTime{2026, 1, day, hour, minute, 0, 0, engine::DateTimeKind::Local};
}

class TrophyTournamentManagerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEventsTable::Install();
    At(Jan(12, 10));  // Monday 10:00
    // High enough for the tournament to be active; the test that needs it switched off lowers the
    // level to 80.
    game().Level = 120;
    data->Save(game());
    // The profile's name pop-up would stand before the start panel.
    DataManager::Get<Game::Scripts::Data::PlayerData>()->NameIntroductionPanelShown = true;
    data->Save(*DataManager::Get<Game::Scripts::Data::PlayerData>());
  }
  void At(DateTime now) {
    engine::DeviceClock::SetLocalNow(now);
    // The weekend dates derive from the current time, so they must be refreshed after every jump.
    // During a restart no clock service exists yet, hence the null check.
    if (clock) clock->RefreshWeekendDates();
  }
  TrophyTournamentManager* tournament() { return TrophyTournamentManager::Instance(); }
  // A new run on the disk as a kill left it, its device clock at now.
  void RestartAt(const TempDir& disk, DateTime now) {
    RestartWith([&](const std::string& folder) {
      // The folder is emptied before the copy, or files written after the capture would mix with
      // the captured ones.
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
    clock = nullptr;  // the run before took its clock with it
    // At is needed twice. This call, with no clock service, sets only the device time so that the
    // services start at the right moment; the one after StartServices refreshes the weekend dates
    // of the new clock.
    At(now);
    StartServices();
    At(now);
    OpenMenu();
  }
  void OpenMenuAndSettle() {
    OpenMenu();
    StepSeconds(6);  // the first step, the queue's dispatch
  }
  // The player joins now through the start panel the menu queued.
  void JoinThroughThePanel() {
    OpenMenuAndSettle();
    ASSERT_TRUE(tournament()->event().state().startPanelFirstShown);
    // Another pop-up of the menu may stand before the queued panel: the indicator opens it too.
    if (!tournament()->StartPanel->activeSelf()) tournament()->OnIndicatorPressed();
    ASSERT_TRUE(tournament()->StartPanel->activeSelf());
    tournament()->OnStartButtonPressed();
    StepSeconds(3);
  }
  // Bots 1..ahead collect 5 trophies an hour, the others none.
  static void BotsAhead(int ahead) {
    // Index 0 is the player, who keeps the trophies already held. With ahead at 3, bots 1 to 3
    // gain and bots 4 to 49 stand still.
    for (int i = 1; i < Utils::CONTESTANTS_COUNT; ++i) {
      Utils::SetContestantProgressPerHour(i, i <= ahead ? 5.f : 0.f);
      engine::Prefs::SetString(std::string(Utils::kIdlingMap) + std::to_string(i), "");
    }
  }
};

TEST_F(TrophyTournamentManagerTest, BelowItsLevelTheTournamentDoesNothing) {
  game().Level = 80;
  data->Save(game());
  Utils::SetAccumulatedProgress(3);
  OpenMenuAndSettle();
  ASSERT_NE(tournament(), nullptr);
  EXPECT_FALSE(tournament()->event().IsFeatureActive());
  EXPECT_FALSE(tournament()->StartPanel->activeSelf());
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 3);
  // Checks for the key and not its value: below the required level the tournament must not even
  // write a 0.
  EXPECT_FALSE(engine::Prefs::HasKey("TrophyTournamentEnded"));
}

TEST_F(TrophyTournamentManagerTest, JoiningMondayMorningPaysThirtyMinutesOfLivesOnceWhateverTheKill) {
  OpenMenuAndSettle();
  ASSERT_TRUE(tournament()->StartPanel->activeSelf());
  auto disks = KillPoints([&] { tournament()->OnStartButtonPressed(); });
  EXPECT_TRUE(tournament()->IsEventActive());
  // Joined at 10:00, less than a day into the contest, the player's start is set to its opening at
  // midnight. Whoever joins more than a day in gets a start 24 hours before the join.
  EXPECT_EQ(Utils::TrophyTournamentStartDate.Get(), Jan(12, 0));
  EXPECT_EQ(Utils::TrophyTournamentEndDate.Get(), Jan(14, 12));
  EXPECT_EQ(economy->GetInfinitLivesSec(), 30 * 60);
  EXPECT_EQ(Utils::GetContestantName(0), "*");
  EXPECT_FALSE(Utils::GetContestantName(49).empty());
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartAt(*disk, Jan(12, 10, 1));
    // The join was in the journal with its lives from the first saved step: one half hour.
    EXPECT_EQ(engine::Prefs::GetInt("TrophyTournamentStarted"), 1);
    // By the restart about a minute of the 1,800 seconds has run off, which the tolerance of 90
    // allows. A second payment would give about 3,600 and fail.
    EXPECT_NEAR(economy->GetInfinitLivesSec(), 30 * 60, 90);
  }
}

TEST_F(TrophyTournamentManagerTest, LateJoinersStartADayBackAndSeeBotsAhead) {
  At(Jan(13, 15));  // Tuesday 15:00
  JoinThroughThePanel();
  // The helper steps the game for several seconds before and after the button press, so the start
  // is compared with a tolerance of 10 seconds.
  EXPECT_NEAR((Utils::TrophyTournamentStartDate.Get() - Jan(12, 15)).TotalSeconds(), 0, 10);
  EXPECT_EQ(Utils::TrophyTournamentEndDate.Get(), Jan(14, 12));
  At(Jan(14, 11));  // a new contest is not offered while this one runs
  EXPECT_FALSE(tournament()->IsCurrentEventStarted(false));
  EXPECT_TRUE(tournament()->IsCurrentEventStarted(true));
}

TEST_F(TrophyTournamentManagerTest, PendingTrophiesAreKeptOutsideAContestAndDoubledWhenApplied) {
  Utils::SetAccumulatedProgress(3);
  OpenMenuAndSettle();
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 3);
  tournament()->OnStartButtonPressed();
  // Double rewards begin only after the 3 trophies were collected, so the 6 expected below shows
  // that the factor is taken when they are applied.
  economy->SetX2Rewards(60);
  OpenMenuAndSettle();
  EXPECT_EQ(Utils::GetPlayerProgress(), 6);
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 0);
}

TEST_F(TrophyTournamentManagerTest, NotificationsBySchedule) {
  struct Case {
    DateTime now;
    std::vector<std::pair<int, double>> planned;  // id, hours
  };
  const int start = NotificationsUtils::TROPHY_TOURNAMENT_START_NOTIFICATION_ID;
  const int reminder = NotificationsUtils::TROPHY_TOURNAMENT_REMINDER_NOTIFICATION_ID;
  // Reminders fall six hours before a contest ends. From Monday 10:00, 44 hours lead to Wednesday
  // 06:00 and 50 hours to the end at 12:00, when the next contest opens. From Thursday 10:00, 32
  // hours lead to Friday 18:00.
  const Case cases[] = {
      {Jan(12, 10), {{reminder, 44}, {start, 50}}},
      {Jan(14, 7), {}},                      // five hours left: too late to remind, the start still ahead
      {Jan(15, 10), {{reminder, 32}}},        // the second contest: six hours before its end
      {Jan(17, 12), {{start, 36}}},           // the weekend: Monday 00:00
  };
  OpenMenuAndSettle();
  for (const Case& c : cases) {
    At(c.now);
    // The menu is not reopened between cases, so the flag it would otherwise hold from the first
    // case is updated by hand.
    tournament()->IsWeekend = clock->IsWeekend(0, 0);
    auto planned = tournament()->PlannedNotifications();
    std::vector<std::pair<int, double>> got;
    for (const auto& notice : planned) got.push_back({notice.id, notice.delay.TotalHours()});
    // The empty list in the table is only a placeholder for this case. At 07:00 the reminder time
    // of 06:00 has passed, and one start notice remains, due in five hours at 12:00.
    if (c.now == Jan(14, 7)) {
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0].first, start);
      EXPECT_DOUBLE_EQ(got[0].second, 5);
      continue;
    }
    // The order counts too: the reminder comes before the start notice. Exact comparison of the
    // hours works because every case sits a whole number of hours from its notices.
    EXPECT_EQ(got, c.planned) << c.now.ToString();
  }
}

TEST_F(TrophyTournamentManagerTest, ClaimsPayTheRanksGiftOnce) {
  struct Case {
    int ahead;   // bots with more trophies than the player
    int coins;   // the gift's coins
  };
  // First place earns 150 coins, fourth 75, and seventh none.
  const Case cases[] = {{0, 150}, {3, 75}, {6, 0}};
  int week = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    // The post-increment gives 0, 7 and 14 days, so each contest falls on the same weekdays as the
    // first and the fixed January dates can be shifted as they are.
    const double days = 7.0 * week++;  // one contest a week, each a week later
    At(Jan(12, 10).AddDays(days));
    JoinThroughThePanel();
    BotsAhead(c.ahead);
    At(Jan(14, 13).AddDays(days));  // the contest is over
    OpenMenuAndSettle();
    ASSERT_TRUE(tournament()->HasEnded());
    // Ranks count from 0, so the rank equals the number of bots ahead. Bots without trophies do
    // not pass a player who has none either.
    EXPECT_EQ(Utils::GetPlayerRank(), c.ahead);
    tournament()->ShowProgressPanel();
    EXPECT_TRUE(tournament()->ClaimButton->activeSelf());
    const int before = economy->GetCoins();
    auto disks = KillPoints([&] { tournament()->EndEvent(); });
    EXPECT_EQ(economy->GetCoins(), before + c.coins) << c.ahead;
    EXPECT_EQ(engine::Prefs::GetInt("TrophyTournamentEnded"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("TrophyTournamentStarted"), 0);
    // Each captured disk must end with the same balance and flags, whether the claim had been paid
    // before the cut or is completed on restart. The run of the last disk carries on into the next
    // week.
    for (const auto& disk : disks) {
      RestartAt(*disk, Jan(14, 13).AddDays(days));
      EXPECT_EQ(economy->GetCoins(), before + c.coins) << c.ahead;
      EXPECT_EQ(engine::Prefs::GetInt("TrophyTournamentEnded"), 1) << c.ahead;
    }
    // The gift pop-up needs time to appear before it can be dismissed; left open, it could stand
    // in the way of next week's start panel.
    StepSeconds(8);  // the gift pop-up
    while (MenuEvents::DismissOne()) StepSeconds(3);
  }
}

TEST_F(TrophyTournamentManagerTest, TheFooterCopiesThePlayersRowOnlyWhileTheRowIsOutOfView) {
  struct Case {
    int ahead;
    bool footer;
    float height;
  };
  // In third place the player's row is in view, so the footer is hidden and the list gains its
  // height. In 31st place the footer shows and the list keeps its plain height.
  const Case cases[] = {
      {2, false, TrophyTournamentManager::SCROLL_VIEW_HEIGHT + TrophyTournamentManager::SCROLL_VIEW_PLAYER_DELTA},
      {30, true, TrophyTournamentManager::SCROLL_VIEW_HEIGHT},
  };
  JoinThroughThePanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    BotsAhead(c.ahead);
    At(Jan(12, 12));
    tournament()->ShowProgressPanel();
    StepSeconds(1);
    const TrophyTournamentEntryController* footer = tournament()->FooterPlayerEntryController.Get();
    EXPECT_EQ(footer->gameObject()->activeSelf(), c.footer);
    EXPECT_FLOAT_EQ(tournament()->ScrollViewHeight, c.height);
    // The footer's text is filled in even when the footer is hidden, so this holds in both cases.
    EXPECT_EQ(footer->RankText->text(), std::to_string(c.ahead + 1));
    EXPECT_EQ(tournament()->PlayerEntry.Get(), tournament()->TrophyTournamentEntries[static_cast<size_t>(c.ahead)]->gameObject());
    tournament()->ToggleProgressPanel(false);
  }
}

TEST_F(TrophyTournamentManagerTest, RowsShowMedalsGiftsAndTheirBundlesInTheBubble) {
  JoinThroughThePanel();
  BotsAhead(30);
  At(Jan(12, 12));
  tournament()->ShowProgressPanel();
  // The bubble opens with a delay: it must still be closed after 0.2 seconds and be up by 0.7.
  StepSeconds(0.2);
  EXPECT_FALSE(tournament()->RewardsBubble.IsShown());
  StepSeconds(0.5);
  // The first opening shows the first place's bundle by itself, under its gift, once.
  ASSERT_TRUE(tournament()->RewardsBubble.IsShown());
  EXPECT_TRUE(tournament()->RewardsBubble.Tips[0]->activeSelf());
  EXPECT_FALSE(tournament()->RewardsBubble.Tips[1]->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("TrophyTournamentTutorialBubbleShown"), 1);
  const auto& rows = tournament()->TrophyTournamentEntries;
  const size_t rewarded = Utils::GetRewards().size();
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->RewardButton->activeSelf(), i < rewarded);
    EXPECT_EQ(rows[i]->MedalIcon->gameObject()->activeSelf(), i < 3);
    if (i < 3) {
      EXPECT_EQ(rows[i]->MedalIcon->sprite(), TrophyTournamentEntryController::MedalSprites[i]);
    }
  }
  EXPECT_EQ(rows[30]->EntryImage->sprite(), TrophyTournamentEntryController::EntrySprites[1]) << "the player's row";
  EXPECT_EQ(rows[0]->EntryImage->sprite(), TrophyTournamentEntryController::EntrySprites[0]);
  // The player's place (31st) wins nothing: its footer has no gift and opens no bubble.
  tournament()->HideBubbleParent();
  EXPECT_FALSE(tournament()->FooterPlayerEntryController->RewardButton->activeSelf());
  tournament()->ShowBubbleParent(*tournament()->FooterPlayerEntryController);
  EXPECT_FALSE(tournament()->RewardsBubble.IsShown());
  // The saga bot closes the bubble before the panel.
  tournament()->ShowBubbleParent(*rows[1]);
  ASSERT_TRUE(tournament()->RewardsBubble.IsShown());
  EXPECT_TRUE(TrophyTournamentManager::Dismiss());
  EXPECT_FALSE(tournament()->RewardsBubble.IsShown());
  EXPECT_TRUE(tournament()->ProgressPanel->activeSelf());
  // Later openings leave the bubble closed.
  tournament()->ToggleProgressPanel(false);
  tournament()->ShowProgressPanel();
  StepSeconds(1);
  EXPECT_FALSE(tournament()->RewardsBubble.IsShown());
}

TEST_F(TrophyTournamentManagerTest, TheHeaderIndicatorAndGiftArtFollowThePlace) {
  // Ranks 2 and 3 share art 2, ranks 4 and 5 share art 3, and from rank 6 on the index falls back
  // to 0, which keeps it inside the sprite list.
  const int adjusted[] = {0, 1, 2, 2, 3, 3, 0, 0};
  for (int rank = 0; rank < 8; ++rank) EXPECT_EQ(TrophyTournamentManager::AdjustRewardIndex(rank), adjusted[rank]) << rank;
  for (int ahead : {0, 3}) {
    SCOPED_TRACE(ahead);
    const double days = ahead == 0 ? 0 : 7;
    At(Jan(12, 10).AddDays(days));
    JoinThroughThePanel();
    BotsAhead(ahead);
    At(Jan(14, 13).AddDays(days));
    OpenMenuAndSettle();
    ASSERT_TRUE(tournament()->HasEnded());
    EXPECT_EQ(tournament()->IndicatorRibbon->sprite(), TrophyTournamentManager::IndicatorRibbonSprites[1]);
    EXPECT_EQ(tournament()->RankLabelImage->sprite(), TrophyTournamentManager::RankLabelSprites[ahead == 0 ? 1 : 0]);
    EXPECT_EQ(tournament()->RankMedal->activeSelf(), ahead == 0);
    tournament()->ShowProgressPanel();
    StepSeconds(1);
    EXPECT_EQ(tournament()->MedalIcon->gameObject()->activeSelf(), ahead < 3);
    EXPECT_EQ(tournament()->RewardIcon->sprite(),
              TrophyTournamentEntryController::RewardSprites[static_cast<size_t>(TrophyTournamentManager::AdjustRewardIndex(ahead))]);
    // Both places lie within the first seven, so the ended height is expected with the extra for a
    // row in view each time.
    EXPECT_FLOAT_EQ(tournament()->ScrollViewHeight,
                    TrophyTournamentManager::SCROLL_VIEW_HEIGHT_ENDED +
                        (ahead < 7 ? TrophyTournamentManager::SCROLL_VIEW_PLAYER_DELTA : 0));
    tournament()->EndEvent();
    // The reward layer draws the gift with the art of the claimed place (its lists end at 3).
    EXPECT_EQ(RewardSkins::GiftSkin(GiftType::TrophyTournament), ahead);
    StepSeconds(8);
    while (MenuEvents::DismissOne()) StepSeconds(3);
  }
}

TEST_F(TrophyTournamentManagerTest, UnderDoubleRewardsTheTagJumpsOnAndSendsTheSecondTrophies) {
  JoinThroughThePanel();
  economy->SetX2Rewards(60);
  Utils::SetAccumulatedProgress(3);
  OpenMenu();
  engine::GameObject* tag = tournament()->X2RewardTag.Get();
  ASSERT_NE(tag, nullptr);
  // Read before the jump starts, as the tag has to come back to this spot once it is hidden.
  const engine::Vector3 home = tag->transform().localPosition();
  bool shown = false;
  // The tag is visible only for a while, so the loop checks after each frame and stops at the
  // first sight of it; one long step could miss it. The limit of 600 frames ends the wait if it
  // does not appear.
  for (int frame = 0; frame < 600 && !shown; ++frame) {
    Step();
    shown = tag->activeSelf();
  }
  EXPECT_TRUE(shown) << "the tag jumps while the flight runs";
  StepSeconds(4);
  EXPECT_FALSE(tag->activeSelf());
  EXPECT_NEAR(tag->transform().localPosition().x, home.x, 0.01f);
  EXPECT_NEAR(tag->transform().localPosition().y, home.y, 0.01f);
  EXPECT_EQ(Utils::GetPlayerProgress(), 6);
}

}  // namespace

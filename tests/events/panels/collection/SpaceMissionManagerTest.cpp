/*
 * Plays a weekend race of up to three phases through the menu, with a local clock that the tests
 * move. Each phase asks the player for a streak of wins before a rival gets there; a win pays a
 * chest and offers the next phase, a loss offers the phase again. A test sets the clock and then
 * visits or steps, because wins are counted when the menu opens and losses and the weekend's end
 * are found at ticks. Results are read from the manager's fields, its widgets, the prefs and the
 * reported events. The chest tests add restarts from disk copies and hold them to one shared
 * check.
 */
#include <gtest/gtest.h>

#include "EventMenuFixture.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"
#include "events/panels/collection/SpaceMissionManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuEvents.h"
#include "menu/NotificationsUtils.h"

using engine::Prefs;
using Utils = SpaceMissionUtils;

namespace {

class SpaceMissionManagerTest : public EventMenuFixture {
 protected:
  // Set in the constructor because gtest runs it before SetUp, which can then already see the
  // flag.
  SpaceMissionManagerTest() { ladders = false; }
  // A first phase started on Saturday noon with idle rivals, the player at `streak`.
  void RunningFirstPhase(int streak) {
    Visit();
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would
    // carry on without a running phase.
    ASSERT_TRUE(Mission());
    Mission()->StartNextPhase();
    // Starting a phase gives the rivals their speeds, so they are idled after the start and not
    // before. A rival left running could arrive first and turn a test about winning into a loss.
    IdleRivals();
    Utils::SetPlayerProgress(streak);
    // With the panel closed here, a panel seen open later was opened by what the test did next.
    Mission()->ToggleProgressPanel(false);
    StepSeconds(1);
  }
  // A won level of the player, then back in the menu.
  void WinAndReturn() {
    // Winning only leaves a stored mark. The visit that follows either counts it into the streak
    // and clears it, or leaves it pending.
    WinLevel();
    Visit();
  }
};

TEST_F(SpaceMissionManagerTest, BelowLevel92OrSwitchedOffNothingRunsAndTheWinWaits) {
  for (int level : {90, 91}) {
    SCOPED_TRACE(level);
    game().Level = level;
    // Level 90 keeps the switch on, so the level alone has to stop the race; level 91 turns the
    // switch off, so that condition is tried too.
    ABTestManager::SpaceMissionConfig.SpaceMission = level == 91 ? false : true;
    WinLevel();
    Visit();
    ASSERT_TRUE(Mission());
    EXPECT_FALSE(Mission()->IsFeatureActive);
    EXPECT_FALSE(Prefs::HasKey(SpaceMissionManager::kNextPhase)) << "nothing loaded";
    // An inactive race must not use up the win's mark, or the win would be gone without having
    // been counted.
    EXPECT_TRUE(Utils::GetSpaceMissionLevelWon());
    EXPECT_FALSE(Shown(Mission()->SpaceMissionIndicator));
  }
}

TEST_F(SpaceMissionManagerTest, AFirstVisitWritesEveryFieldsDefault) {
  Visit();
  ASSERT_TRUE(Mission() && Mission()->IsFeatureActive);
  struct Field {
    const char* key;
    std::string value;
  } fields[] = {
      {"SpaceMissionPhaseStartDate", "0"},
      {"CurrentPhase", "-1"},
      {"NextPhase", "0"},
      {"LastPhase", "0"},
      {"LastPhaseSessionCount", "0"},
      {"SpaceMissionWeekendEnded", "0"},
      {"SpaceMissionPhaseFinished", "0"},
      {"SpaceMissionPhaseFinishTime", "0"},
      {"HideSpaceMissionNotificationBud", "0"},
      {"SpaceMissionTutorialBubbleShown", "0"},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.key);
    // Asked before the value is read, so that a fallback answered for a missing key cannot pass
    // for a stored default.
    ASSERT_TRUE(Prefs::HasKey(f.key));
    const std::string stored = Prefs::GetString(f.key, "");
    // Some fields are kept as text and others as ints. Where the text read comes back empty the
    // int is used: CurrentPhase becomes -1 and is compared as "-1".
    EXPECT_EQ(stored.empty() ? std::to_string(Prefs::GetInt(f.key)) : stored, f.value);
  }
  EXPECT_TRUE(Shown(Mission()->SpaceMissionIndicator)) << "Saturday is inside the window";
  EXPECT_TRUE(Shown(Mission()->IndicatorNotificationBud));
}

TEST_F(SpaceMissionManagerTest, AWinAtStreakTwoFinishesPhaseOneIconFirstThenTheClaimPanel) {
  // The first phase needs 3 wins, so from a streak of 2 the next win decides it.
  RunningFirstPhase(2);
  // The phase began at noon, so a finish at 13:00 must report a duration of 1.0 hours. The
  // tolerance of 0.001 h is 3.6 s, room for the seconds stepped in between.
  engine::DeviceClock::SetLocalNow(Local(10, 13));
  WinAndReturn();
  SpaceMissionManager* m = Mission();
  EXPECT_EQ(Utils::GetPlayerProgress(), 3);
  EXPECT_TRUE(m->SpaceMissionPhaseFinished);
  EXPECT_EQ(Int("SpaceMissionPhaseFinished"), 1);
  ExpectAbout(m->SpaceMissionPhaseFinishTime, Local(10, 13));
  EXPECT_FALSE(Utils::GetSpaceMissionLevelWon());
  const auto won = sdk->CallsTo("TrackCustomEvent");
  bool sent = false;
  for (const auto& call : won) {
    // Other custom events share this log, so the right one is picked by name. The fallbacks of -1
    // make a missing property fail its check, and the flag catches the case where no event matched
    // at all.
    if (call.args.value("name", "") != "cloud_conquest_phase_won") continue;
    sent = true;
    EXPECT_EQ(call.args["properties"].value("phase", -1), 0);
    EXPECT_EQ(call.args["properties"].value("level", -1), 96);
    EXPECT_NEAR(call.args["properties"].value("duration_hours", -1.0), 1.0, 1e-3);
  }
  EXPECT_TRUE(sent);
  // The floating icon flies first; the panel waits for it.
  StepSeconds(0.5);
  EXPECT_TRUE(Shown(m->FloatingIcon));
  EXPECT_FALSE(Shown(m->ProgressPanel));
  double waited = 0;
  // Polled in steps of 0.05 s to stop right when the panel appears. A longer fixed wait could run
  // past the short time in which the claim button must still be hidden.
  while (!Shown(m->ProgressPanel) && waited < 5) {
    StepSeconds(0.05);
    waited += 0.05;
  }
  ASSERT_TRUE(Shown(m->ProgressPanel));
  EXPECT_FALSE(Shown(m->FloatingIcon)) << "the icon landed before the panel opened";
  EXPECT_FALSE(Shown(m->ClaimButton)) << "the balloon is still flying";
  StepSeconds(1.5);
  EXPECT_TRUE(m->IsWinnerAnimated);
  EXPECT_TRUE(Shown(m->ClaimButton));
  // Anchor 0 belongs to the player, since rivals are numbered from 1, so this is the winner's
  // balloon at the end of its flight.
  EXPECT_NEAR(m->BalloonAnchors[0]->anchoredPosition().y, SpaceMissionManager::kWinnerFlightHeight, 0.5);
}

TEST_F(SpaceMissionManagerTest, AWinForAFinishedUnclaimedPhaseIsNotCountedAndStaysPending) {
  RunningFirstPhase(2);
  engine::DeviceClock::SetLocalNow(Local(10, 13));
  WinAndReturn();
  ASSERT_TRUE(Mission()->SpaceMissionPhaseFinished);
  // Seven hours after the finish, so a finish time written a second time would read 20:00 instead
  // of 13:00.
  engine::DeviceClock::SetLocalNow(Local(10, 20));
  WinAndReturn();
  EXPECT_EQ(Utils::GetPlayerProgress(), 3) << "not past the target";
  ExpectAbout(Mission()->SpaceMissionPhaseFinishTime, Local(10, 13));
  EXPECT_TRUE(Utils::GetSpaceMissionLevelWon()) << "pending";
  EXPECT_EQ(Mission()->CurrentPhase, Phase::FirstPhase);
  // Gives the ticks time to look for a loss; a phase that is won but unclaimed must not turn into
  // a lost one.
  StepSeconds(3);
  EXPECT_NE(Mission()->CurrentPhase, Phase::Lost);
  EXPECT_EQ(Events("cloud_conquest_phase_won").size(), 1u) << "sent once, at the finish";
}

TEST_F(SpaceMissionManagerTest, AWinAfterARivalArrivedStaysPendingTheFirstTickLosesAndThePhaseIsOfferedAgain) {
  RunningFirstPhase(1);
  // At 0.001 h, or 3.6 s, a level the first rival is home long before 14:00. A duration of 0 keeps
  // the other three from moving.
  Contestants({{"0-1-2-3-", 0.001f}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}});
  engine::DeviceClock::SetLocalNow(Local(10, 14));
  WinLevel();
  LoadMenu();
  // Read before any time is stepped: opening the menu already refuses the win, while the loss
  // itself is found at the tick below.
  EXPECT_TRUE(Utils::GetSpaceMissionLevelWon()) << "not counted";
  EXPECT_EQ(Utils::GetPlayerProgress(), 1);
  StepSeconds(0.15);  // the first tick, 0.1 s after the opening
  SpaceMissionManager* m = Mission();
  EXPECT_EQ(m->CurrentPhase, Phase::Lost);
  // Phase 0 is the first phase, so the pref still describes a running race while the manager holds
  // Lost. It changes to -1 when the panel is set up.
  EXPECT_EQ(Int("CurrentPhase"), 0) << "the loss lives in memory only";
  ExpectAbout(m->SpaceMissionPhaseFinishTime, Local(10, 14));
  EXPECT_EQ(Events("cloud_conquest_phase_failed").size(), 1u);
  StepSeconds(1);
  ASSERT_TRUE(Shown(m->ProgressPanel));
  EXPECT_EQ(m->CurrentPhase, Phase::None) << "the panel's set-up writes no phase";
  EXPECT_EQ(Int("CurrentPhase"), -1);
  m->ToggleProgressPanel(false);
  EXPECT_EQ(Utils::GetPlayerProgress(), 0);
  EXPECT_EQ(m->NextPhase, Phase::FirstPhase);
  m->OnIndicatorPressed();
  EXPECT_TRUE(Shown(m->StartPanel));
  EXPECT_EQ(m->StartPanelTitleText->text(), SpaceMissionManager::GetPhaseName(0));
  // More ticks after the loss: finding it again would add a second failed event.
  StepSeconds(2);
  EXPECT_EQ(Events("cloud_conquest_phase_failed").size(), 1u) << "found once";
}

TEST_F(SpaceMissionManagerTest, ClaimsAdvanceOneTwoThreeThreeAndTheThirdsSecondStartPlaysFaster) {
  Visit();
  SpaceMissionManager* m = Mission();
  // After the third phase comes the third again. Its session count therefore goes 1, 2, while the
  // first two phases leave it at 0.
  const Phase expected[] = {Phase::FirstPhase, Phase::SecondPhase, Phase::ThirdPhase, Phase::ThirdPhase};
  const int sessions[] = {0, 0, 1, 2};
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(m->NextPhase, expected[round]);
    m->StartNextPhase();
    EXPECT_EQ(m->CurrentPhase, expected[round]);
    EXPECT_EQ(m->LastPhaseSessionCount, sessions[round]);
    // The tables have an entry for each of the three phases, so the fourth round reads index 2
    // just as the third does.
    const int players = Utils::PlayersPerPhase[static_cast<size_t>(round < 3 ? round : 2)];
    for (int i = 1; i < players; ++i) {
      const float hours = Utils::GetContestantDurationPerLevel(i);
      // The repeated third phase draws 0.02 to 0.08 h a level, which is 72 to 288 s. In earlier
      // rounds a rival is either idle at 0 or needs at least 0.05 h, 180 s. The ranges overlap, so
      // the bounds are checked and not the order of two draws.
      if (round == 3) {
        EXPECT_GE(hours, 0.02f);
        EXPECT_LE(hours, 0.08f);
      } else if (hours != 0) {
        EXPECT_GE(hours, 0.05f);
      }
    }
    // The speeds have been checked by now, so the rivals are stopped to keep any of them from
    // arriving before the player's win.
    for (int i = 1; i < players; ++i) Utils::SetContestantDurationPerLevel(i, 0);
    // One below the target, so that the single win in the next line finishes the phase.
    Utils::SetPlayerProgress(Utils::StreakPerPhase[static_cast<size_t>(round < 3 ? round : 2)] - 1);
    WinAndReturn();
    // Fetched again because the pointer taken before the visit need not be the menu's current
    // manager.
    m = Mission();
    ASSERT_TRUE(m->SpaceMissionPhaseFinished);
    // Long enough for the icon's flight, the opening of the panel and the balloon's flight, after
    // which the claim button shows.
    StepSeconds(4);
    ASSERT_TRUE(Shown(m->ClaimButton));
    m->ClaimRewards();
    EXPECT_EQ(Utils::GetPlayerProgress(), 0);
    CollectChest();
    StepSeconds(1);
    EXPECT_TRUE(Shown(m->StartPanel)) << "the next phase is offered";
    m->ToggleStartPanel(false);
  }
  EXPECT_EQ(m->NextPhase, Phase::ThirdPhase);
  EXPECT_EQ(Events("cloud_conquest_phase_started").size(), 4u);
}

TEST_F(SpaceMissionManagerTest, TheFirstTickAfterMondayNoonEndsTheWeekendOnceAndForfeitsTheChest) {
  RunningFirstPhase(2);
  WinAndReturn();
  SpaceMissionManager* m = Mission();
  StepSeconds(4);
  ASSERT_TRUE(Shown(m->ProgressPanel));
  // Pressing the indicator stores the hidden bud as 1. Without that, the 0 expected after the
  // weekend's end would prove no reset.
  m->OnIndicatorPressed();
  ASSERT_EQ(Int("HideSpaceMissionNotificationBud"), 1);
  // One minute before the end, so the stepped second stays inside the window and must change
  // nothing.
  engine::DeviceClock::SetLocalNow(Local(12, 11, 59));
  StepSeconds(1);
  EXPECT_TRUE(Shown(m->SpaceMissionIndicator));
  engine::DeviceClock::SetLocalNow(Local(12, 12, 0, 1));
  StepSeconds(1);
  EXPECT_FALSE(Shown(m->ProgressPanel));
  EXPECT_FALSE(Shown(m->SpaceMissionIndicator));
  EXPECT_EQ(m->CurrentPhase, Phase::None);
  EXPECT_EQ(Int("CurrentPhase"), -1);
  EXPECT_EQ(Int("NextPhase"), 0);
  EXPECT_EQ(Int("SpaceMissionWeekendEnded"), 1);
  EXPECT_EQ(Int("HideSpaceMissionNotificationBud"), 0);
  EXPECT_EQ(Int(SpaceMissionManager::kPendingChest), -12345) << "never claimed, never owed";
  // Later ticks change nothing, with the clock moved either way outside the window.
  Prefs::SetInt("NextPhase", 1);
  // The 1 just stored is a marker: the weekend's end wrote 0 there, so running it a second time
  // would wipe the marker. The times go forward to Tuesday, back to Monday 12:30 and on to
  // Wednesday.
  for (engine::DateTime at : {Local(13, 9), Local(12, 12, 30), Local(14, 18)}) {
    engine::DeviceClock::SetLocalNow(at);
    StepSeconds(1);
    EXPECT_EQ(Int("NextPhase"), 1);
  }
  // Back inside the window (the clock set back): the race waits for a new start.
  engine::DeviceClock::SetLocalNow(Local(11, 10));
  StepSeconds(1);
  EXPECT_TRUE(Shown(m->SpaceMissionIndicator));
  EXPECT_TRUE(Shown(m->IndicatorNotificationBud));
  // The rank belongs to a running phase and the weekend's end left none, so the indicator returns
  // without it.
  EXPECT_FALSE(Shown(m->RankLabel.Get()));
}

TEST_F(SpaceMissionManagerTest, APhaseLeftRunningOverTheWeekIsLostAtTheNextWeekendsFirstTick) {
  RunningFirstPhase(1);
  // The first rival needs half an hour a level, a matter of hours, so by the following Friday it
  // has long arrived.
  Contestants({{"0-1-2-3-", 0.5f}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}});
  // No tick runs outside the window here, so the weekend's end is never noticed. The old phase is
  // loaded as still running, and the rival's arrival settles it.
  SaveAndRestart(Local(16, 13));  // the next Friday, nothing opened in between
  SpaceMissionManager* m = Mission();
  EXPECT_EQ(m->CurrentPhase, Phase::Lost);
  EXPECT_EQ(Events("cloud_conquest_phase_failed").size(), 1u);
}

// The notices 4 and 5 the race scheduled in this run (id, delivery).
std::vector<std::pair<int, engine::DateTime>> RaceNotices(const NotificationsManager* notices) {
  std::vector<std::pair<int, engine::DateTime>> got;
  for (const GameNotification& n : notices->GameNotificationsManager->ScheduledLog()) {
    // Notices of other features share the log and are left out by id. The delivery time is read
    // unchecked, so a race notice must carry one. The log's order is kept, and the tests rely on
    // it when they index the result.
    if (n.id == NotificationsUtils::CLOUD_CONQUEST_START_NOTIFICATION_ID ||
        n.id == NotificationsUtils::CLOUD_CONQUEST_REMINDER_NOTIFICATION_ID) {
      got.emplace_back(*n.id, *n.deliveryTime);
    }
  }
  return got;
}

TEST_F(SpaceMissionManagerTest, AWednesdayVisitSchedulesTheStartForFriday11AndTheReminderForMonday7OncePerRun) {
  RestartOn(nullptr, kWednesday);
  StepSeconds(1);
  const auto got = RaceNotices(notices);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].first, 4);
  // The 7th is the Wednesday, so the coming Friday is the 9th and the Monday that closes the
  // weekend is the 12th.
  ExpectAbout(got[0].second, Local(9, 11));
  EXPECT_EQ(got[1].first, 5);
  ExpectAbout(got[1].second, Local(12, 7));
  Visit();
  StepSeconds(1);
  EXPECT_EQ(RaceNotices(notices).size(), 2u) << "once per run";
}

TEST_F(SpaceMissionManagerTest, ASaturdayVisitSchedulesOnlyTheReminder) {
  Visit();
  StepSeconds(1);
  const auto got = RaceNotices(notices);
  // On Saturday the 10th, Friday's start time has already passed, which leaves the reminder alone.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, 5);
  ExpectAbout(got[0].second, Local(12, 7));
}

// --- the chest, paid once whenever the game stops ---

class SpaceMissionChestTest : public SpaceMissionManagerTest {
 protected:
  void WonAndShown() {
    RunningFirstPhase(2);
    WinAndReturn();
    StepSeconds(4);
    ASSERT_TRUE(Shown(Mission()->ClaimButton));
    // Read after the win, so that the later comparison measures the chest and not anything the
    // level itself brought.
    coinsBefore = economy->GetCoins();
  }
  void ExpectPaidOnce() {
    // The chest holds 25 coins. The checks below also require the race to have moved on: no phase
    // running, the second one (1) next, and the finish cleared.
    EXPECT_EQ(economy->GetCoins(), coinsBefore + 25);
    EXPECT_EQ(Int(SpaceMissionManager::kPendingChest), 0);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    EXPECT_EQ(Int("CurrentPhase"), -1);
    EXPECT_EQ(Int("NextPhase"), 1);
    EXPECT_EQ(Int("LastPhase"), 0);
    EXPECT_EQ(Int("SpaceMissionPhaseFinished"), 0);
    EXPECT_EQ(Prefs::GetString("SpaceMissionPhaseFinishTime"), "0");
    EXPECT_EQ(Int("SpaceMissionWeekendEnded"), 0);
    EXPECT_EQ(Int("LastPhaseSessionCount"), 0);
    EXPECT_EQ(Utils::GetPlayerProgress(), 0);
    // Leaves time for a reward layer to come up by itself, which would mean a second payment.
    StepSeconds(3);
    EXPECT_FALSE(Layer() && Layer()->popUp) << "nothing offered again";
  }
  // Kept in the test object and not in the prefs, so it still holds the old balance after a
  // restart.
  int coinsBefore = 0;
};

TEST_F(SpaceMissionChestTest, ARestartBeforeTheClaimStillOffersIt) {
  WonAndShown();
  SaveAndRestart(Local(10, 15));
  StepSeconds(4);
  SpaceMissionManager* m = Mission();
  EXPECT_TRUE(m->SpaceMissionPhaseFinished);
  // After the restart the panel is opened through the indicator; the claim button again waits for
  // the balloon, hence the 1.5 s.
  m->OnIndicatorPressed();
  StepSeconds(1.5);
  ASSERT_TRUE(Shown(m->ClaimButton));
  m->ClaimRewards();
  CollectChest();
  ExpectPaidOnce();
  SaveAndRestart(Local(10, 16));
  EXPECT_EQ(economy->GetCoins(), coinsBefore + 25) << "a restart after the grant pays nothing more";
}

TEST_F(SpaceMissionChestTest, AQuitWithTheChestOwedOrOpenPaysItAtTheNextVisit) {
  WonAndShown();
  Mission()->ClaimRewards();
  auto owed = CopyOfData();  // claimed (saved), chest not shown yet
  StepSeconds(2.5);
  ASSERT_TRUE(Layer() && Layer()->popUp);
  Prefs::Save();
  auto open = CopyOfData();  // the chest is showing
  // Both copies come from the same claim, one before the chest appeared and one while it was open,
  // so each must end at the same balance.
  for (const TempDir* disk : {owed.get(), open.get()}) {
    RestartOn(disk, Local(10, 15));
    // A chest still owed has to be collected here; with nothing pending there would be no chest to
    // open.
    if (Int(SpaceMissionManager::kPendingChest) != 0) CollectChest();
    ExpectPaidOnce();
    SaveAndRestart(Local(10, 16));
    EXPECT_EQ(economy->GetCoins(), coinsBefore + 25);
  }
}

TEST_F(SpaceMissionChestTest, AKillAtAnyStepOfTheGrantPaysTheChestExactlyOnce) {
  WonAndShown();
  // The whole claim runs once to its end while copies of the disk are gathered on the way. The
  // finished run is checked first, then each copy is started as if the game had stopped there.
  auto disks = KillPoints([this] {
    Mission()->ClaimRewards();
    CollectChest();
  });
  ExpectPaidOnce();
  ASSERT_FALSE(disks.empty());
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    RestartOn(disks[i].get(), Local(10, 15));
    // A copy from before the payment still owes the chest, a later one does not. Nothing presses
    // the claim again, so each copy must already hold the claim itself.
    if (Int(SpaceMissionManager::kPendingChest) != 0) CollectChest();
    ExpectPaidOnce();
  }
}

// --- panels by table ---

TEST(SpaceMissionTablesTest, BalloonHeightsAndBubbleSizes) {
  // Even steps of 512 / 5 = 102.4 from -256 to 256; a streak of 1 gives -256 + 102.4 = -153.6.
  const float heights[] = {-256, -153.6f, -51.2f, 51.2f, 153.6f, 256};
  for (int s = 0; s <= 5; ++s) EXPECT_NEAR(SpaceMissionManager::BalloonHeight(s, 5), heights[s], 1e-3) << s;
  struct Bubble {
    int items;
    // A fourth item widens the bubble by 128, from 460 to 588. The fifth starts a second row,
    // which adds 128 to the height instead.
    engine::Vector2 size;
  } bubbles[] = {{3, {460, 256}}, {4, {588, 256}}, {5, {588, 384}}, {6, {588, 384}}};
  for (const Bubble& b : bubbles) {
    EXPECT_EQ(SpaceMissionManager::BubbleSize(b.items).x, b.size.x) << b.items;
    EXPECT_EQ(SpaceMissionManager::BubbleSize(b.items).y, b.size.y) << b.items;
  }
}

TEST_F(SpaceMissionManagerTest, TheBubbleListsTheLastPhasesChest) {
  Visit();
  SpaceMissionManager* m = Mission();
  struct Case {
    bool preBoosters;
    int items;
  } cases[] = {{false, 5}, {true, 6}};
  // Set for both cases, so the difference between 5 and 6 items comes from the pre-booster switch
  // alone.
  ABTestManager::GlobalConfig2.PreGameBooster1 = 1;  // the player may get them
  for (const Case& c : cases) {
    ABTestManager::GlobalConfig2.PreBoostersv2 = c.preBoosters;
    m->ToggleBubbleParent(true);
    int shown = 0;
    for (const auto& cell : m->ProgressRewardVisualizers) shown += cell->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.items);
    EXPECT_EQ(m->RewardsBubble->sizeDelta().y, SpaceMissionManager::BubbleSize(c.items).y);
    EXPECT_TRUE(Shown(m->RewardsBubbleParent));
  }
}

TEST_F(SpaceMissionManagerTest, TheIndicatorByRankAndWithoutAPhase) {
  Visit();
  SpaceMissionManager* m = Mission();
  m->UpdateIndicator(true);
  EXPECT_FALSE(Shown(m->RankLabel.Get()));
  // The balloon icon sits at 8 without a rank label and is raised to 24 while one is shown, as the
  // cases below expect.
  EXPECT_FLOAT_EQ(m->BalloonIconParent->anchoredPosition().y, 8);
  m->StartNextPhase();
  m->ToggleProgressPanel(false);
  struct Case {
    std::vector<std::pair<std::string, float>> rivals;
    int streak;
    const char* rank;
    const char* sprite;
    bool medal;
  } cases[] = {
      {{{"0-1-2-3-", 0}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}}, 1, "1", "RankGoldCircle", true},
      {{{"0-1-2-2-2-3-", 0.01f}, {"0-1-2-2-2-3-", 0.01f}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}},
       1,
       "3",
       "RankBlueCircle",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Contestants(c.rivals);
    Utils::SetPlayerProgress(c.streak);
    // At 0.01 h, or 36 s, a level, three minutes are enough for two rivals to pass a player at
    // streak 1, who becomes third. In the first case nobody moves and the player leads.
    engine::DeviceClock::SetLocalNow(kSaturday.AddMinutes(3));
    m->UpdateIndicator(true);
    EXPECT_TRUE(Shown(m->RankLabel.Get()));
    EXPECT_EQ(m->RankLabelText->text(), c.rank);
    EXPECT_EQ(m->RankLabel->sprite(), c.sprite);
    EXPECT_EQ(Shown(m->RankMedal), c.medal);
    EXPECT_FLOAT_EQ(m->BalloonIconParent->anchoredPosition().y, 24);
  }
}

TEST_F(SpaceMissionManagerTest, TheInfoPanelAtNextPhaseTwo) {
  Visit();
  SpaceMissionManager* m = Mission();
  m->NextPhase = Phase::ThirdPhase;
  m->ToggleInfoPanel(true);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // NextPhase is index 2 here, so chests 0 and 1 count as won and open, and chest 2 is still
    // closed.
    EXPECT_EQ(Shown(m->ChestOpenedTops[static_cast<size_t>(k)]), k < 2);
    EXPECT_EQ(Shown(m->ChestCheckmarks[static_cast<size_t>(k)]), k < 2);
    EXPECT_EQ(Shown(m->ChestClosedTops[static_cast<size_t>(k)]), k == 2);
  }
}

TEST_F(SpaceMissionManagerTest, ShortWidgetListsAreNeverReadPast) {
  Visit();
  SpaceMissionManager* m = Mission();
  m->StartNextPhase();
  IdleRivals();
  m->BalloonAnchors.resize(2);
  m->StreakTexts.resize(1);
  m->ArrivedLabels.clear();
  m->ContestantsNameTexts.resize(1);
  m->RankLabelSprites.clear();
  m->IndicatorRibbonTexts.resize(1);
  engine::Log::Clear();
  // Three rounds with one message expected for each list: a short list is reported the first time
  // and then skipped quietly. ArrivedLabels was emptied too, but no message is asked for it.
  for (int i = 0; i < 3; ++i) {
    m->SetupProgressPanel();
    m->UpdateProgressPanel(0);
    m->UpdateIndicator(true);
  }
  for (const char* list :
       {"BalloonAnchors", "StreakTexts", "ContestantsNameTexts", "RankLabelSprites", "IndicatorRibbonTexts"}) {
    EXPECT_EQ(engine::Log::Count(std::string("[SpaceMission] ") + list + " holds"), 1) << list;
  }
}

}  // namespace

namespace {

TEST_F(SpaceMissionManagerTest, TheSagaBotIsLedPastTheRacesPanelsByClaimingOrClosing) {
  RunningFirstPhase(2);
  WinAndReturn();
  StepSeconds(4);
  SpaceMissionManager* m = Mission();
  ASSERT_TRUE(Shown(m->ClaimButton));
  const int coins = economy->GetCoins();
  int presses = 0;
  // The limit of ten rounds ends the test if some panel could never be dismissed; normally the
  // loop stops once DismissOne finds nothing more.
  for (int round = 0; round < 10; ++round) {
    if (Layer() && Layer()->popUp) {
      CollectChest();  // the reward layer is the bot's own business
      continue;
    }
    if (!MenuEvents::DismissOne()) break;
    ++presses;
    StepSeconds(1);
  }
  EXPECT_EQ(economy->GetCoins(), coins + 25) << "claimed";
  EXPECT_FALSE(Shown(m->ProgressPanel));
  EXPECT_FALSE(Shown(m->StartPanel)) << "the next phase's offer closed";
  // One press claims the won phase and one closes the offer of the next. The 25 coins show that
  // the first press did claim and did not just close the panel.
  EXPECT_EQ(presses, 2);
}

}  // namespace

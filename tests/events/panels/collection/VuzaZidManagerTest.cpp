/*
 * Follows a weekday event of ten gift tiers from its start to its payout. Wins raise the progress,
 * reached tiers are claimed one by one on a ladder panel, and the end of the event passes those
 * still owed to the claim-all panel. The tests move a local clock and then visit or step, since a
 * finished window is noticed at a visit or a tick. Progress, claimed flags, the week index and the
 * balance streaks outlive the menu, so the kill tests restart from disk copies and ask for the
 * same balance from each.
 */
#include <gtest/gtest.h>

#include <map>

#include "EventMenuFixture.h"
#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "data/TimeManager.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/VuzaZidFinishedPanelController.h"
#include "events/panels/collection/VuzaZidManager.h"
#include "events/panels/collection/VuzaZidTierController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"
#include "menu/RewardSinks.h"

using engine::Prefs;
using Utils = VuzaZidUtils;

namespace {

// A player on level 121 with the weekday tier event and the claim-all panel in the menu. The
// week of 5 to 9 January 2026: the window runs from Monday the 5th 12:00 to Friday the 9th 12:00;
// at the launch index the tiers end at 2, 5, 8, 11, 15, 19, 23, 28, 33 and 40 wins.
class VuzaZidManagerTest : public EventMenuFixture {
 protected:
  // These fields are set before gtest calls SetUp, so the menu is prepared with them. The level
  // counts from zero: 120 is the 121st, which is the number the reports carry.
  VuzaZidManagerTest() {
    race = false;
    ladders = false;
    level = 120;
    rowNames = {"VuzaZidManager", "AllRewardsPanelController"};
  }
  void SetUp() override {
    // Names MenuFixture directly, so an override of SetUp in EventMenuFixture would not run;
    // Prepare takes the start day here.
    MenuFixture::SetUp();
    Prepare(kWednesday);
  }
  static VuzaZidManager* Vuza() { return VuzaZidManager::Instance(); }
  static AllRewardsPanelController* ClaimAll() { return AllRewardsPanelController::Instance(); }
  // A visit at that moment, past the start and the first tick.
  void VisitAt(engine::DateTime now) {
    engine::DeviceClock::SetLocalNow(now);
    Visit();
    StepSeconds(1.5);
  }
  // A visit at that moment where the player starts the event (past the start panel once ever).
  void StartOn(engine::DateTime now) {
    VisitAt(now);
    ASSERT_TRUE(Vuza() && Vuza()->IsFeatureActive);
    // A player's first weekday visit opens the start panel by itself and later ones do not, so it
    // is closed only when it is there.
    if (Shown(Vuza()->StartPanel)) Vuza()->ToggleStartPanel(false);
    Vuza()->StartEvent();
    Vuza()->ToggleProgressPanel(false);
    StepSeconds(0.5);
  }
  // Wins that many levels and comes back to the menu.
  void Win(int levels) {
    // Raises the stored progress directly without playing levels; the visit then lets the menu
    // react to the new total.
    for (int i = 0; i < levels; ++i) Utils::IncreaseProgress();
    Visit();
    StepSeconds(3);
  }
  bool ClaimAllOpen() const { return ClaimAll() && Shown(ClaimAll()->Panel); }
  std::vector<int> ClaimAllCells() const {
    std::vector<int> shown;
    // Gives the positions of the active reward cells in rising order, which lets a test compare
    // them with a plain list. The panel must exist, as it is not checked here.
    for (size_t c = 0; c < ClaimAll()->RewardVisualizers.size(); ++c) {
      if (ClaimAll()->RewardVisualizers[c]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(c));
    }
    return shown;
  }
  std::vector<engine::SdkJson> Reports(const std::string& name) const {
    std::vector<engine::SdkJson> found;
    // Returns the properties of the matching events in the order they were sent, so a test can
    // count them as well as read them.
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == name) found.push_back(call.args["properties"]);
    }
    return found;
  }
  // The balance comes as text, and std::stoi throws if that text does not start with a number.
  static int Balance(int kind) { return std::stoi(RewardSinks::Balance(kind)); }
  static constexpr int kRocket = static_cast<int>(CollectionRewardType::Rocket);
};

TEST_F(VuzaZidManagerTest, BelowLevel108NothingRunsAndTheStartPanelIsQueuedOnceEver) {
  level = 106;
  RestartOn(nullptr, kWednesday);
  StepSeconds(1.5);
  ASSERT_TRUE(Vuza());
  EXPECT_FALSE(Vuza()->IsFeatureActive);
  EXPECT_FALSE(Shown(Vuza()->VuzaZidIndicator));
  EXPECT_FALSE(Prefs::HasKey("VuzaZidStarted"));
  // The first level that qualifies: stored as 107, it is the player's 108th.
  game().Level = 107;
  VisitAt(kWednesday);
  ASSERT_TRUE(Vuza()->IsFeatureActive);
  EXPECT_EQ(Int("VuzaZidStarted"), 0);
  // A player who never started counts as ended, with week index -1, so no earlier event is taken
  // to be running.
  EXPECT_EQ(Int("VuzaZidEnded"), 1);
  EXPECT_EQ(Int("VuzaZidWeekendIndex"), -1);
  ASSERT_TRUE(app().StepUntil([] { return Vuza()->StartPanel->activeSelf(); }, 3)) << "queued on the first weekday visit";
  EXPECT_TRUE(Shown(Vuza()->VuzaZidIndicator));
  Vuza()->ToggleStartPanel(false);
  EXPECT_TRUE(MenuSequence::Instance()->ActionsPop.empty()) << "closing it frees the queue";
  // One later day in the same week and one in the next, to show that the panel does not come back
  // with a new week either.
  for (engine::DateTime later : {Local(8, 9), Local(14, 15)}) {
    VisitAt(later);
    StepSeconds(2);
    EXPECT_FALSE(Shown(Vuza()->StartPanel)) << engine::PrefDate::ToText(later);
  }
  Vuza()->OnIndicatorPressed();
  EXPECT_TRUE(Shown(Vuza()->StartPanel)) << "the indicator still opens it";
  EXPECT_EQ(Int("HideVuzaZidNotificationBud"), 1);
}

TEST_F(VuzaZidManagerTest, AStartAtMondayNoonEndsAtTheFirstTickAfterFridayNoon) {
  // Exactly the opening moment, so the window's lower bound has to be inclusive.
  StartOn(Local(5, 12));
  EXPECT_EQ(Int("VuzaZidStarted"), 1);
  EXPECT_EQ(Int("VuzaZidWeekendIndex"), TimeManager::Instance()->GetCurrentWeekIndex());
  EXPECT_TRUE(Utils::VuzaZidStarted);
  ASSERT_EQ(Reports("farm_day_phase_started").size(), 1u);
  EXPECT_EQ(Reports("farm_day_phase_started")[0]["level"], 121);
  engine::DeviceClock::SetLocalNow(Local(9, 11, 59, 58));
  // The clock reaches 11:59:59.2 here and about 12:00:01.2 after the next step, so the end falls
  // between the two checks.
  StepSeconds(1.2);
  EXPECT_EQ(Int("VuzaZidStarted"), 1) << "Friday noon is still inside";
  StepSeconds(2);
  EXPECT_EQ(Int("VuzaZidStarted"), 0);
  EXPECT_EQ(Int("VuzaZidEnded"), 1);
  EXPECT_FALSE(Shown(Vuza()->VuzaZidIndicator)) << "hidden over the weekend";
  ASSERT_EQ(Reports("farm_day_phase_ended").size(), 1u);
  EXPECT_EQ(Reports("farm_day_phase_ended")[0]["is_finished"], false);
  EXPECT_FALSE(ClaimAllOpen()) << "nothing was reached";
}

TEST_F(VuzaZidManagerTest, FridayAddsUpTheTiersReachedAndNotClaimedAndRecordsAMiss) {
  StartOn(Local(7, 13));
  // Nine wins pass the tier ends 2, 5 and 8 but not 11.
  Win(9);  // tiers 1 to 3 (2, 5, 8)
  // Index 1 is tier 2. Marked as claimed beforehand, it must be missing from the sum on Friday.
  Utils::SetRewardClaimed(1, true);
  const int rockets = Balance(kRocket);
  VisitAt(Local(9, 12, 0, 2));
  ASSERT_TRUE(app().StepUntil([this] { return ClaimAllOpen(); }, 3));
  EXPECT_EQ(ClaimAll()->TitleText->text(), Localization::GetTranslation("Farm_Day_Rewards"));
  // Tier 1: 2 rockets; tier 3: 15 min of unlimited lives and of unlimited rockets.
  EXPECT_EQ(ClaimAllCells(), (std::vector<int>{2, 6, 9}));
  // Checked before the grant: the end itself marks all tiers as claimed, reached or not. From then
  // on the debt is held by the claim-all showing alone.
  for (int i = 0; i < Utils::TIERS_COUNT; ++i) EXPECT_TRUE(Utils::IsRewardClaimed(i)) << i;
  ClaimAll()->GrantRewards();
  EXPECT_EQ(Balance(kRocket), rockets + 2);
  int units = 0;
  for (const auto& call : sdk->CallsTo("TrackItemTransaction")) {
    // Only transactions carrying this event's placement count; one without a placement falls back
    // to -1 and is passed over.
    if (call.args.value("placement", -1) == static_cast<int>(PlacementType::VuzaZid)) ++units;
  }
  EXPECT_GE(units, 1) << "granted with the event's placement";
  ASSERT_EQ(Reports("farm_day_phase_ended").size(), 1u);
  EXPECT_EQ(Reports("farm_day_phase_ended")[0]["progress"], 9);
  EXPECT_EQ(Reports("farm_day_phase_ended")[0]["is_finished"], false);
  // Nine wins are short of the 40 needed, so the event counts as a miss and the win streak stays
  // at 0.
  EXPECT_EQ(Int(Utils::kLoseStreak), 1);
  EXPECT_EQ(Int(Utils::kWinStreak), 0);
}

TEST_F(VuzaZidManagerTest, AnEventLeftUntilTheNextTuesdayEndsThereAndANewOneStartsAtOnce) {
  StartOn(Local(7, 13));
  const int week = Int("VuzaZidWeekendIndex");
  Win(3);
  // Tuesday the 13th lies in the next week's window, which opened on Monday the 12th at noon. The
  // old event therefore has to end by its week index, as the hour alone is allowed.
  VisitAt(Local(13, 10));
  EXPECT_EQ(Int("VuzaZidStarted"), 0);
  EXPECT_EQ(Int("VuzaZidWeekendIndex"), week + 1);
  ASSERT_TRUE(app().StepUntil([this] { return ClaimAllOpen(); }, 3)) << "tier 1 was owed";
  ClaimAll()->GrantRewards();
  // The progress outlasts the claim and is cleared by the visit that follows, before a new event
  // can start.
  EXPECT_EQ(Utils::GetProgress(), 3) << "kept until the next visit";
  VisitAt(Local(13, 10, 5));
  EXPECT_EQ(Utils::GetProgress(), 0);
  EXPECT_TRUE(Shown(Vuza()->VuzaZidIndicator)) << "Tuesday 10:00 is in the window";
  Vuza()->StartEvent();
  EXPECT_EQ(Int("VuzaZidStarted"), 1);
  EXPECT_EQ(Int("VuzaZidWeekendIndex"), week + 1);
  StepSeconds(2);
  EXPECT_EQ(Int("VuzaZidStarted"), 1) << "the new one runs";
  // The old end had marked all tiers as claimed, so the new event must have cleared these flags or
  // nothing could be won in it.
  for (int i = 0; i < Utils::TIERS_COUNT; ++i) EXPECT_FALSE(Utils::IsRewardClaimed(i)) << i;
}

TEST_F(VuzaZidManagerTest, TheClockMovedBackIntoTheSameWeekKeepsTheEventAndIntoAnEarlierWeekEndsIt) {
  StartOn(Local(21, 13));
  // From Wednesday back to Tuesday of the same week: the index is unchanged and the event goes on.
  VisitAt(Local(20, 13));
  EXPECT_EQ(Int("VuzaZidStarted"), 1);
  VisitAt(Local(6, 13));  // two weeks back
  EXPECT_EQ(Int("VuzaZidStarted"), 0) << "another week's index ends it";
  VisitAt(Local(21, 14));
  EXPECT_EQ(Int("VuzaZidStarted"), 0) << "ended once, not started again";
  EXPECT_EQ(Reports("farm_day_phase_ended").size(), 1u);
}

TEST_F(VuzaZidManagerTest, TheBalanceMovesUpOnlyAfterThreeFinishedEventsFromTheLaunchIndex) {
  struct Week {
    int monday;
    bool finish;
    // A finished event adds a win. The third win raises the index from 0 to 1 and sets the streak
    // back to 0; the miss in the fourth week then adds a miss and leaves the index alone.
    int index, wins, misses;
  } weeks[] = {{5, true, 0, 1, 0}, {12, true, 0, 2, 0}, {19, true, 1, 0, 0}, {26, false, 1, 0, 1}};
  for (const Week& w : weeks) {
    SCOPED_TRACE(w.monday);
    StartOn(Local(w.monday, 13));
    if (w.finish) Win(Vuza()->GetMaximumProgress());
    // Four days after the Monday is Friday, and 13:00 is past the closing hour.
    VisitAt(Local(w.monday + 4, 13));
    // The grant runs only if the panel opens within 2 s. In the week without wins nothing is owed,
    // so the wait simply runs out.
    if (ClaimAllOpen() || app().StepUntil([this] { return ClaimAllOpen(); }, 2)) ClaimAll()->GrantRewards();
    EXPECT_EQ(Int(Utils::kBalanceIndex), w.index);
    EXPECT_EQ(Int(Utils::kWinStreak), w.wins);
    EXPECT_EQ(Int(Utils::kLoseStreak), w.misses);
  }
  // Local takes a day of January, so February is reached by adding 31 days to the 2nd.
  StartOn(Local(2, 13) + engine::TimeSpan::FromDays(31));  // Monday 2 February
  EXPECT_EQ(Vuza()->GetMaximumProgress(), 50) << "the next event takes the medium tables";
}

TEST_F(VuzaZidManagerTest, TheFillGoesFromAThirdToTwoThirdsOnceTheIconLands) {
  StartOn(Local(7, 13));
  Utils::SetProgress(7);  // tier 3 spans 5 to 8
  // With tiers 1 and 2 claimed, the fill is measured inside tier 3: one win earlier it stood at (6
  // - 5) / 3 and now it goes to (7 - 5) / 3.
  Utils::SetRewardClaimed(0, true);
  Utils::SetRewardClaimed(1, true);
  Vuza()->RecalculateFillParameters();
  Utils::SetPlayIndicatorAnimation(true);
  Visit();
  StepSeconds(0.05);
  ASSERT_TRUE(Vuza()->BypassIndicatorBudsUpdate) << Vuza()->IndicatorFillValue() << " " << Utils::GetProgress() << " "
                                                 << Vuza()->IndicatorFillBase << " " << Vuza()->IndicatorFillTier << " "
                                                 << Utils::GetPlayIndicatorAnimation();
  EXPECT_NEAR(Vuza()->IndicatorFillValue(), 1.f / 3, 1e-4);
  // Almost a second after the menu opened the fill must not have moved, because the tween starts
  // when the icon lands.
  StepSeconds(0.9);
  EXPECT_NEAR(Vuza()->IndicatorFillValue(), 1.f / 3, 1e-4) << "waits for the icon";
  ASSERT_TRUE(app().StepUntil([] { return Vuza()->IndicatorFillValue() > 0.34f; }, 2));
  EXPECT_TRUE(Vuza()->BypassIndicatorBudsUpdate) << "the buds wait for the tween";
  ASSERT_TRUE(app().StepUntil([] { return !Vuza()->BypassIndicatorBudsUpdate; }, 1.5));
  EXPECT_NEAR(Vuza()->IndicatorFillValue(), 2.f / 3, 1e-4);
  EXPECT_FALSE(Utils::GetPlayIndicatorAnimation());
  // Three wins between two visits move the start by one point, the end by all three.
  Utils::SetProgress(5);
  for (int i = 0; i < 3; ++i) Utils::IncreaseProgress();
  // Progress is now 8, so the end is (8 - 5) / 3 = 1. The start is one point lower, (7 - 5) / 3 =
  // 2/3, and not the 0 at which the three wins began.
  const auto [from, to] = Vuza()->FillRange();
  EXPECT_NEAR(from, 2.f / 3, 1e-4);
  EXPECT_NEAR(to, 1, 1e-4);
}

TEST_F(VuzaZidManagerTest, NoticesComeTwoHoursAfterTheOpeningAndEightHoursBeforeTheClose) {
  RestartOn(nullptr, kWednesday);
  StepSeconds(1);
  std::map<int, engine::DateTime> got;
  // Keyed by id, so a notice scheduled again under the same id replaces the earlier one. Each
  // entry in the log must have both an id and a delivery time.
  for (const GameNotification& n : notices->GameNotificationsManager->ScheduledLog()) got[*n.id] = *n.deliveryTime;
  ASSERT_EQ(got.count(16), 1u);
  // On Wednesday this week's opening has passed, so the notice goes to Monday the 12th, 12:00 plus
  // two hours. The other stays in this week: Friday 12:00 minus eight hours is 4:00.
  ExpectAbout(got[16], Local(12, 14));
  ASSERT_EQ(got.count(17), 1u);
  ExpectAbout(got[17], Local(9, 4));  // while the gifts can still be won
}

// --- paid once whenever the game stops ---

TEST_F(VuzaZidManagerTest, ATierClaimIsPaidOnceAcrossAKillAtAnyStep) {
  StartOn(Local(7, 13));
  Win(2);  // tier 1: 2 rockets
  // Saved first, so that even the earliest copy of the disk already holds the two wins.
  Prefs::Save();
  const int rockets = Balance(kRocket);
  auto disks = KillPoints([this] {
    Vuza()->ToggleProgressPanel(true);
    StepSeconds(1.5);
    ASSERT_GE(Vuza()->Tiers.size(), 2u);
    // The ladder has an extra entry at 0, so Tiers[1] is tier 1, while the claimed flags count
    // from zero and keep it at index 0.
    Vuza()->Tiers[1]->ClaimReward();
    StepSeconds(3);
  });
  ASSERT_FALSE(disks.empty());
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    RestartOn(disks[i].get(), Local(7, 15));
    StepSeconds(1.5);
    // A copy made before the claim was stored needs the claim repeated. A later one must already
    // come up with the rockets paid, so both end at the same balance.
    if (!Utils::IsRewardClaimed(0)) {
      Vuza()->ToggleProgressPanel(true);
      StepSeconds(1.5);
      Vuza()->Tiers[1]->ClaimReward();
      StepSeconds(3);
    }
    EXPECT_EQ(Balance(kRocket), rockets + 2);
    EXPECT_TRUE(Utils::IsRewardClaimed(0));
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
  }
}

TEST_F(VuzaZidManagerTest, TheEndsClaimAllIsPaidOnceAcrossAKillOrAQuitAndTheBalanceMovesOnce) {
  StartOn(Local(7, 13));
  Win(3);  // tier 1 owed
  Prefs::Save();
  const int rockets = Balance(kRocket);
  auto disks = KillPoints([this] {
    // The visit that ends the event is part of the recorded steps, so the copies also cover a stop
    // between the ending and the grant.
    VisitAt(Local(9, 13));
    ASSERT_TRUE(app().StepUntil([this] { return ClaimAllOpen(); }, 3));
    ClaimAll()->GrantRewards();
  });
  ASSERT_GE(disks.size(), 3u);
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    RestartOn(disks[i].get(), Local(9, 14));
    StepSeconds(1.5);
    // A copy that still owes the gifts shows the panel again; one already paid opens nothing and
    // goes on to the checks.
    if (ClaimAllOpen() || app().StepUntil([this] { return ClaimAllOpen(); }, 2)) ClaimAll()->GrantRewards();
    EXPECT_EQ(Balance(kRocket), rockets + 2);
    EXPECT_EQ(Int("VuzaZidStarted"), 0);
    // The miss is counted when the event ends. A restart that ended it a second time would make
    // this 2.
    EXPECT_EQ(Int(Utils::kLoseStreak), 1) << "one miss";
    EXPECT_TRUE(AllRewardsPanelController::StoredShowings().empty());
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
  }
  // A quit with the showing queued: shown again at the next visit, then nothing more.
  RestartOn(disks.front().get(), Local(9, 14));
  SaveAndRestart(Local(9, 15));
  ASSERT_TRUE(app().StepUntil([this] { return ClaimAllOpen(); }, 3));
  ClaimAll()->GrantRewards();
  SaveAndRestart(Local(9, 16));
  StepSeconds(2);
  EXPECT_FALSE(ClaimAllOpen());
  EXPECT_EQ(Balance(kRocket), rockets + 2);
}

// --- the progress panel ---

TEST(VuzaZidLadderTest, ProgressDataAndBarHeightWithLevels40) {
  struct Case {
    float progress;
    int completed, reached;
    float bar;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 240}, {3.5f, 1, 2, 720}, {5, 2, 5, 960}, {40, 10, 40, 4800}, {45, 10, 40, 4800}};
  engine::GameObject* go = engine::GameObject::Create("Manager");
  // The ladder's numbers need no menu, so a bare manager on its own object is enough.
  auto* m = go->AddComponent<VuzaZidManager>();
  for (const Case& c : cases) {
    EXPECT_EQ(m->GetProgressData(c.progress), (std::pair<int, int>{c.completed, c.reached})) << c.progress;
    EXPECT_FLOAT_EQ(m->GetBarHeight(c.progress), c.bar) << c.progress;
  }
  // Up to four items share a row, each adding 104 to the width, so two take 272. The fifth begins
  // a second row: the width stays at 480 and the height grows from 168 to 272.
  EXPECT_EQ(VuzaZidManager::BubbleSize(5), (engine::Vector2{480, 272}));
  EXPECT_EQ(VuzaZidManager::BubbleSize(2), (engine::Vector2{272, 168}));
  // Destroyed at once, so this manager is not left over for the tests that follow.
  engine::Objects::DestroyImmediate(go);
}

TEST_F(VuzaZidManagerTest, TheLadderIsBuiltOnceAndDrawnAtFiveWins) {
  StartOn(Local(7, 13));
  Utils::SetProgress(5);
  Vuza()->ToggleProgressPanel(true);
  StepSeconds(3);
  // One segment for each of the 40 wins, and one ladder entry for each of the ten tiers plus the
  // extra one at index 0.
  ASSERT_EQ(Vuza()->Segments.size(), 40u);
  ASSERT_EQ(Vuza()->Tiers.size(), 11u);
  // The first five segments carry the sprite for a win made, the rest the one for a win still
  // missing.
  for (size_t k = 0; k < Vuza()->Segments.size(); ++k) {
    EXPECT_EQ(Vuza()->Segments[k]->sprite(), Vuza()->SegmentSprites[k < 5 ? 0 : 1]) << k;
  }
  EXPECT_FLOAT_EQ(Vuza()->BarParent->sizeDelta().y, 960);
  EXPECT_FLOAT_EQ(Vuza()->Container->sizeDelta().y, 4800);
  EXPECT_TRUE(Shown(Vuza()->Tiers[2]->ClaimBubble)) << "tier 2 reached and waiting";
  EXPECT_FALSE(Shown(Vuza()->Tiers[3]->ClaimBubble));
  EXPECT_TRUE(Vuza()->Tiers[1]->PolaroidImage->greyscale()) << "grey until claimed";
  Vuza()->ToggleProgressPanel(false);
  auto* first = Vuza()->Segments.front().Get();
  Vuza()->ToggleProgressPanel(true);
  // The same object after closing and reopening, so the panel reuses its segments and does not
  // create them again.
  EXPECT_EQ(Vuza()->Segments.front().Get(), first) << "built once per event";
  Vuza()->ToggleProgressPanel(false);
}

TEST_F(VuzaZidManagerTest, TheLadderTweensHalfASecondPerWinAtLeastOneAndTheScrollWaits) {
  StartOn(Local(7, 13));
  struct Case {
    int wins;
    double seconds;
  } cases[] = {{5, 2.5}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    // Adds to the progress already drawn, so the tween covers just the new wins: 0 to 5 and then 5
    // to 6.
    Utils::SetProgress(Utils::GetProgress() + c.wins);
    Vuza()->ToggleProgressPanel(true);
    EXPECT_TRUE(Vuza()->IsTweening());
    EXPECT_FALSE(Vuza()->ScrollView->enabled()) << "no scrolling during the tween";
    // Looks 0.1 s before and 0.1 s after the expected end, which pins the duration down from both
    // sides.
    StepSeconds(c.seconds - 0.1);
    EXPECT_TRUE(Vuza()->IsTweening());
    StepSeconds(0.2);
    EXPECT_FALSE(Vuza()->IsTweening());
    EXPECT_TRUE(Vuza()->ScrollView->enabled());
    Vuza()->ToggleProgressPanel(false);
  }
  Vuza()->ToggleProgressPanel(true);
  EXPECT_FALSE(Vuza()->IsTweening()) << "unchanged: drawn at once";
  EXPECT_TRUE(Vuza()->ScrollView->enabled());
}

TEST_F(VuzaZidManagerTest, AFinishedEventShowsItsPanelOnceWhichATapClosesOnlyAfterTwoSeconds) {
  StartOn(Local(7, 13));
  Utils::SetProgress(40);
  Visit();
  StepSeconds(1.5);
  Vuza()->ToggleProgressPanel(true);
  auto panels = engine::Objects::FindObjectsOfType<VuzaZidFinishedPanelController>();
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_TRUE(Shown(Vuza()->PanelFooter)) << "finished with gifts unclaimed";
  EXPECT_EQ(Vuza()->DescriptionText->text(), Localization::GetTranslation("Finished_Label"));
  // The reference turns false once the panel is destroyed, so it can be tested safely after the
  // tap.
  engine::Ref<VuzaZidFinishedPanelController> finished = panels[0];
  StepSeconds(1.9);
  // At 1.9 s the call must be ignored. The short step after it gives a delayed destruction time to
  // show, and the second call comes at about 2.15 s.
  finished->Destroy();
  StepSeconds(0.05);
  ASSERT_TRUE(finished) << "a tap within 2 s does nothing";
  StepSeconds(0.2);
  finished->Destroy();
  StepSeconds(0.05);
  EXPECT_FALSE(finished);
  Vuza()->ToggleProgressPanel(false);
  Vuza()->ToggleProgressPanel(true);
  EXPECT_TRUE(engine::Objects::FindObjectsOfType<VuzaZidFinishedPanelController>().empty()) << "once per event";
  // Claiming the remaining gifts leaves nothing for the footer to offer, and the progress panel
  // closes along with it.
  Vuza()->ClaimAllRewards();
  EXPECT_FALSE(Shown(Vuza()->PanelFooter));
  EXPECT_FALSE(Shown(Vuza()->ProgressPanel));
}

TEST_F(VuzaZidManagerTest, TheBubbleListsAGiftsItemsBelowItsButton) {
  StartOn(Local(7, 13));
  Vuza()->ToggleProgressPanel(true);
  StepSeconds(0.5);
  EXPECT_TRUE(Shown(Vuza()->RewardsBubbleParent)) << "tier 1's bubble the first time";
  // Stored so that the bubble opens by itself only on the first visit to the ladder.
  EXPECT_EQ(Int("VuzaZidTutorialBubbleShown"), 1);
  // Entry 5 of the ladder is tier 5, whose reward sits at index 4.
  Vuza()->ShowBubbleParent(Vuza()->Tiers[5]->Gift.Get(), Vuza()->TierReward(4));  // 2 bombs, 2 rockets, 2 shuffles
  EXPECT_EQ(Vuza()->RewardsBubble->sizeDelta(), (engine::Vector2{376, 168}));
  int cells = 0;
  for (auto& c : Vuza()->ProgressRewardVisualizers) cells += c->gameObject()->activeSelf() ? 1 : 0;
  // Cells are counted by kind and not by amount: six boosters of three kinds fill three cells,
  // which gives the width 272 + 104 = 376.
  EXPECT_EQ(cells, 3);
}

}  // namespace

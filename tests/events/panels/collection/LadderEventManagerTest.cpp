/*
 * Plays the weekday and the weekend ladder in a real menu with a chosen device clock. A test
 * stores earned pieces as accumulated progress and loads the menu, which adds them to the ladder's
 * progress and records the steps crossed as owed. Reward pop-ups then pay the owed steps, singles
 * grouped before bundles. The clock decides which ladder runs, with the change at noon on Monday
 * and Friday, and a new week resets the progress. The restart tests check that amounts are applied
 * once and that owed steps are paid once, wherever the game stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "EventMenuFixture.h"
#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "data/TimeManager.h"
#include "engine/present/ui/Slider.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/panels/collection/LadderEventManager.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "events/panels/collection/VovoriVizaManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"

using engine::Prefs;
using RO = RurorOrozudUtils;
using VV = VovoriVizaUtils;

namespace {

// The weekday ladder's steps: 0 [0,20) coins 100, 1 [20,80) a bomb, 2 [80,160) 30 min of lives,
// 3 [160,360) the first gift (150 coins ...), 4 [360,600) ...; the last, 24, 4000 coins.
class LadderEventManagerTest : public EventMenuFixture {
 protected:
  // Set in the constructor because SetUp already copies this switch into the configuration.
  LadderEventManagerTest() { race = false; }
  static RurorOrozudManager* Green() { return RurorOrozudManager::Instance(); }
  static VovoriVizaManager* Rockets() { return VovoriVizaManager::Instance(); }
  // A weekday visit whose weekly reset and start panel are behind the player.
  void WeekdayStarted() {
    // SetUp leaves the clock on a Saturday, so a restart is needed to reach the weekday ladder.
    // The first weekday visit also clears accumulated progress, which is why tests set their
    // amounts only after this call.
    RestartOn(nullptr, kWednesday);
    StepSeconds(1.5);
    ASSERT_TRUE(Green() && Green()->IsActive);
    if (Shown(Green()->StartPanel)) Green()->ToggleStartPanel(false);
    StepSeconds(0.5);
  }
  // A won level that earned `amount` green pieces, then the menu, up to the end of the widget's run.
  void EarnAndReturn(int amount) {
    RO::SetAccumulatedProgress(amount);
    Visit();
    StepSeconds(3.5);
  }
  // Collects every payout pop-up that shows, in order; their kinds ("list", "single", "gift").
  std::vector<std::string> CollectPayouts() {
    std::vector<std::string> shown;
    // Six rounds are enough for the longest payout here, five pop-ups. The rounds go on after an
    // empty one, because a pop-up may still be waiting behind a start panel.
    for (int round = 0; round < 6; ++round) {
      StepSeconds(1.5);
      for (auto* m : {static_cast<LadderEventManager<RurorOrozudManager>*>(Green())}) {
        if (m && Shown(m->StartPanel)) m->ToggleStartPanel(false);  // a week's start panel may come between
      }
      RewardLayer* layer = Layer();
      if (!layer || !layer->popUp) continue;
      // Gifts and chests have to be opened, and their opening has to finish, before the rewards
      // can be collected. Lists and singles are collected directly.
      if (layer->popUp->Gift && layer->popUp->Gift->activeSelf()) {
        shown.push_back("gift");
        layer->popUp->OpenGift();
        StepSeconds(1.6);
      } else if (layer->popUp->Chess && layer->popUp->Chess->activeSelf()) {
        shown.push_back("chest");
        layer->popUp->OpenGift();
        StepSeconds(1.6);
      } else {
        // A single and a list use the same pop-up and differ only in the number of cells shown.
        shown.push_back(layer->ShownCells().size() > 1 ? "list" : "single");
      }
      layer->popUp->CollectRewards();
      StepSeconds(1.5);
    }
    return shown;
  }
  // Reward indices in the order they were reported, over the whole test. A missing index reads as
  // -1, so that it would fail a comparison with real steps.
  std::vector<int> Claimed(const char* event) const {
    std::vector<int> steps;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == event) steps.push_back(call.args["properties"].value("reward_index", -1));
    }
    return steps;
  }
};

TEST_F(LadderEventManagerTest, OnLevel80NothingRunsAndOnLevel81TheFirstWeekdayVisitResetsAndOffersTheStartPanel) {
  // The stored level is the last one cleared, so 79 puts the player on level 80. RestartOn hands
  // it to the game through Prepare.
  level = 79;
  RestartOn(nullptr, kWednesday);
  RO::SetAccumulatedProgress(50);
  Visit();
  StepSeconds(1.5);
  ASSERT_TRUE(Green());
  EXPECT_FALSE(Green()->IsFeatureActive);
  EXPECT_FALSE(RO::IsWeekday) << "the level scene counts nothing";
  EXPECT_FALSE(Prefs::HasKey("RurorOrozudWeekendIndex"));
  EXPECT_EQ(RO::GetAccumulatedProgress(), 50);
  EXPECT_FALSE(Shown(Green()->Widget));
  // The player is now on level 81. The visit below is the first one with the ladder active, so it
  // resets the ladder and drops the 50 pieces instead of applying them.
  game().Level = 80;
  Visit();
  StepSeconds(1.5);
  ASSERT_TRUE(Green()->IsFeatureActive);
  EXPECT_TRUE(RO::IsWeekday);
  EXPECT_EQ(Int("RurorOrozudWeekendIndex"), TimeManager::Instance()->GetCurrentWeekIndex());
  EXPECT_EQ(RO::GetProgress(), 0);
  EXPECT_EQ(RO::GetAccumulatedProgress(), 0) << "the reset clears what was earned";
  EXPECT_EQ(Events("green_galore_progress_reset").size(), 1u);
  if (Layer()) CollectChest();  // the level chest of level 80 goes first
  ASSERT_TRUE(app().StepUntil([] { return Green()->StartPanel->activeSelf(); }, 3));
  EXPECT_TRUE(Shown(Green()->StartPanel));
  EXPECT_FALSE(Shown(Green()->StartSliderParent)) << "the week's first showing has no slider";
  EXPECT_TRUE(Shown(Green()->Widget));
  // Closes the panel and opens it again within the same week, which is when the slider appears.
  Green()->ToggleStartPanel(false);
  Green()->ToggleStartPanel(true);
  EXPECT_TRUE(Shown(Green()->StartSliderParent));
}

TEST_F(LadderEventManagerTest, AFridayMorningWinOpenedAfterNoonIsNotApplied) {
  RestartOn(nullptr, Local(9, 10));
  StepSeconds(1.5);
  RO::SetAccumulatedProgress(40);
  // The weekday window closes on Friday at 12:00, so the 40 pieces earned in the morning meet a
  // closed ladder at 12:30.
  engine::DeviceClock::SetLocalNow(Local(9, 12, 30));
  Visit();
  StepSeconds(2);
  EXPECT_FALSE(Green()->IsActive);
  EXPECT_EQ(RO::GetProgress(), 0);
  EXPECT_EQ(RO::GetAccumulatedProgress(), 40) << "kept until the next win or reset";
  EXPECT_FALSE(Shown(Green()->Widget));
}

TEST_F(LadderEventManagerTest, DoubleRewardsDoubleTheAmountWhenItIsAppliedBehindTheUndoubledLabel) {
  WeekdayStarted();
  economy->SetX2Rewards(30);
  RO::SetAccumulatedProgress(30);
  Visit();
  // Read right after the visit: 30 * 2 = 60 is already in the progress while the collectible has
  // yet to fly. The label keeps the amount as earned.
  EXPECT_EQ(RO::GetProgress(), 60);
  EXPECT_EQ(RO::GetAccumulatedProgress(), 0);
  StepSeconds(0.8);
  EXPECT_EQ(MenuManager::Instance()->GreenBallParticleText->text(), "+30");
}

TEST_F(LadderEventManagerTest, TwoSinglesAndABundleGiveOneListPopUpThenOneGift) {
  WeekdayStarted();
  // Step 0 ends at 20, so starting from 30 keeps it out of the payout. The amount then crosses the
  // ends at 80, 160 and 360.
  RO::SetProgress(30);
  const int coins = economy->GetCoins();
  EarnAndReturn(340);  // 370: steps 1, 2 and 3 crossed
  EXPECT_EQ(Green()->OwedSteps(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(CollectPayouts(), (std::vector<std::string>{"list", "gift"}));
  // The list pays a bomb and lives, so the 150 coins come from the gift alone.
  EXPECT_EQ(economy->GetCoins(), coins + 150);
  EXPECT_TRUE(Green()->OwedSteps().empty());
  EXPECT_EQ(Claimed("green_galore_reward_claimed"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

TEST_F(LadderEventManagerTest, AnExactBoundaryPaysItsStepAndTheWidgetRunsFromBeforeToAfter) {
  WeekdayStarted();
  const int coins = economy->GetCoins();
  // Step 0 covers 0 to 19, so exactly 20 completes it and stands at the start of step 1, which is
  // 80 - 20 = 60 long. That gives the "0/60" below.
  RO::SetAccumulatedProgress(20);
  Visit();
  EXPECT_EQ(Green()->WidgetSliderText->text(), "0/20") << "the widget waits at the state before";
  StepSeconds(3.5);
  EXPECT_EQ(Green()->WidgetSliderText->text(), "0/60") << "after its run, on the next step";
  EXPECT_EQ(CollectPayouts(), (std::vector<std::string>{"single"}));
  EXPECT_EQ(economy->GetCoins(), coins + 100);
}

TEST_F(LadderEventManagerTest, MoreThanFiveSinglesAndTwoBundlesArePaidEveryStepOnce) {
  WeekdayStarted();
  RO::SetProgress(0);
  EarnAndReturn(3000);  // steps 0 to 12 crossed, bundles 3 and 11 among them
  const auto owed = Green()->OwedSteps();
  ASSERT_EQ(owed.size(), 13u);
  const auto shown = CollectPayouts();
  // Of the 13 steps, 11 are singles, and a list holds at most five: 5 + 5 + 1. The last one stands
  // alone and shows as a single; the two bundles follow.
  EXPECT_EQ(shown, (std::vector<std::string>{"list", "list", "single", "gift", "gift"}));
  auto claimed = Claimed("green_galore_reward_claimed");
  // Bundles are paid after the singles, so the reports don't come in step order.
  std::sort(claimed.begin(), claimed.end());
  EXPECT_EQ(claimed, owed);
}

TEST_F(LadderEventManagerTest, FillingTheLadderPaysTheStepsCrossedAndTheGrandPrizeOnceAWeek) {
  WeekdayStarted();
  const int last = static_cast<int>(RO::GetRewards().size()) - 1;
  // Starts 5010 below the maximum, so the 20000 earned next runs far past the end and has to stop
  // at the last step.
  RO::SetProgress(RO::GetMaximumProgress() - 4000 - 1000 - 10);  // 10 short of step 23 (a gift)
  const int coins = economy->GetCoins();
  EarnAndReturn(20000);
  EXPECT_TRUE(RO::IsCompleted(0));
  EXPECT_EQ(Green()->OwedSteps(), (std::vector<int>{22, 23, last}));
  EXPECT_EQ(Events("green_galore_last_reward_claimed").size(), 1u);
  CollectPayouts();
  EXPECT_EQ(economy->GetCoins(), coins + 600 + 4000);
  EXPECT_EQ(Int("RurorOrozudLastPrizeClaimed"), 1);
  // A full ladder must take further pieces without owing a step again.
  EarnAndReturn(50);
  EXPECT_TRUE(Green()->OwedSteps().empty());
  EXPECT_TRUE(CollectPayouts().empty());
  EXPECT_EQ(economy->GetCoins(), coins + 600 + 4000) << "nothing more this week";
  EXPECT_EQ(Green()->WidgetSliderText->text(), Localization::GetTranslation("Completed_Label"));
}

TEST_F(LadderEventManagerTest, TheWeekendLadderPaysItsBundleAsAChestAndReportsEachPaidStep) {
  RestartOn(nullptr, kSaturday);
  StepSeconds(1.5);
  ASSERT_TRUE(Rockets() && Rockets()->IsActive);
  ASSERT_TRUE(app().StepUntil([] { return Rockets()->StartPanel->activeSelf(); }, 3));
  Rockets()->ToggleStartPanel(false);
  const int coins = economy->GetCoins();
  // The coins below are 100 from step 0 and 150 from the chest of step 3.
  VV::SetAccumulatedProgress(360);  // steps 0 to 3 crossed, 3 a chest
  Visit();
  StepSeconds(3.5);
  EXPECT_EQ(Rockets()->OwedSteps(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(CollectPayouts(), (std::vector<std::string>{"list", "chest"}));
  EXPECT_EQ(economy->GetCoins(), coins + 100 + 150);
  EXPECT_EQ(Claimed("rocket_rush_reward_claimed"), (std::vector<int>{0, 1, 2, 3})) << "filled slots only";
  EXPECT_TRUE(Rockets()->OwedSteps().empty());
}

TEST_F(LadderEventManagerTest, VovoriVizaDoesNotResetInTheMondayMorningTailOfItsWindow) {
  RestartOn(nullptr, kSaturday);
  StepSeconds(1.5);
  ASSERT_TRUE(Rockets() && Rockets()->IsActive);
  const int week = Int("VovoriVizaWeekendIndex");
  VV::SetProgress(70);
  // Monday at 09:00 still belongs to the window that opened on Friday at noon, so the 70 rockets
  // and the stored week index have to stay.
  engine::DeviceClock::SetLocalNow(Local(12, 9));
  Visit();
  StepSeconds(2);
  EXPECT_TRUE(Rockets()->IsActive);
  EXPECT_EQ(VV::GetProgress(), 70);
  EXPECT_EQ(Int("VovoriVizaWeekendIndex"), week);
  EXPECT_EQ(Events("rocket_rush_progress_reset").size(), 1u) << "only Saturday's";
}

TEST_F(LadderEventManagerTest, TheFlagsFollowMondayAndFridayNoonWithTheMenuOpen) {
  RestartOn(nullptr, Local(11, 11));
  StepSeconds(1.5);
  EXPECT_TRUE(VV::IsWeekend);
  EXPECT_FALSE(RO::IsWeekday);
  // Height of the left HUD, which makes room for a ladder widget: 344 while one of the ladders
  // runs, 496 with neither.
  auto hudY = [] { return MenuManager::Instance()->LeftHud->anchoredPosition().y; };
  EXPECT_FLOAT_EQ(hudY(), 344);
  // One second past the change, with no new visit: the open menu itself has to notice that the
  // window ended.
  engine::DeviceClock::SetLocalNow(Local(12, 12, 0, 1));
  StepSeconds(2);
  EXPECT_TRUE(RO::IsWeekday);
  EXPECT_FALSE(VV::IsWeekend) << "the weekday ladder's reset stops rocket counting";
  EXPECT_TRUE(Shown(Green()->Widget));
  EXPECT_FALSE(Shown(Rockets()->Widget));
  EXPECT_FLOAT_EQ(hudY(), 344);
  engine::DeviceClock::SetLocalNow(Local(16, 12, 0, 1));
  StepSeconds(2);
  EXPECT_TRUE(VV::IsWeekend);
  EXPECT_FALSE(RO::IsWeekday) << "the weekend ladder's reset stops green counting";
  // On Friday afternoon the weekday ladder is closed, so this leaves none running. Visit doesn't
  // run Prepare, which would switch the ladder on again.
  ABTestManager::VovoriVizaConfig.VovoriViza = false;
  Visit();
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(hudY(), 496) << "neither ladder runs";
}

TEST_F(LadderEventManagerTest, NotificationIdsAndMomentsOnAWednesday) {
  RestartOn(nullptr, kWednesday);
  StepSeconds(1);
  std::map<int, engine::DateTime> got;
  // Keyed by id, so a later entry in the log replaces an earlier one and the last scheduled moment
  // is compared.
  for (const GameNotification& n : notices->GameNotificationsManager->ScheduledLog()) got[*n.id] = *n.deliveryTime;
  ASSERT_EQ(got.count(9), 1u);
  ExpectAbout(got[9], Local(9, 18));  // after the weekday window closed
  ASSERT_EQ(got.count(8), 1u);
  ExpectAbout(got[8], Local(12, 16));
  ASSERT_EQ(got.count(6), 1u);
  ExpectAbout(got[6], Local(9, 12));
  ASSERT_EQ(got.count(7), 1u);
  ExpectAbout(got[7], Local(12, 5));
}

// --- paid once whenever the game stops ---

TEST_F(LadderEventManagerTest, ARestartDuringTheFlightAddsTheAmountOnceAndPaysAtTheNextVisit) {
  WeekdayStarted();
  const int coins = economy->GetCoins();
  RO::SetAccumulatedProgress(20);
  Visit();  // applied and saved; the collectible is flying
  Prefs::Save();
  // Copied after the amount was added but before the step was paid: the new run must find 20 and
  // not 40, and still owe step 0.
  auto flying = CopyOfData();
  // Stays on the same Wednesday, since another week would reset the progress.
  RestartOn(flying.get(), Local(7, 13));
  EXPECT_EQ(RO::GetProgress(), 20) << "not applied twice";
  EXPECT_EQ(CollectPayouts(), (std::vector<std::string>{"single"}));
  EXPECT_EQ(economy->GetCoins(), coins + 100);
  SaveAndRestart(Local(7, 14));
  EXPECT_TRUE(CollectPayouts().empty());
  EXPECT_EQ(economy->GetCoins(), coins + 100) << "a restart after the grant pays nothing more";
}

TEST_F(LadderEventManagerTest, AKillAtAnyStepOfThePayoutPaysEveryStepOnce) {
  WeekdayStarted();
  RO::SetProgress(30);
  const int coins = economy->GetCoins();
  // Keeps copies of the disk from the whole way, from applying the amount to collecting the last
  // pop-up.
  auto disks = KillPoints([this] {
    EarnAndReturn(340);
    CollectPayouts();
  });
  ASSERT_FALSE(disks.empty());
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    // The restart includes a visit, so a copy from before the amount was applied gets it now. In
    // both cases the progress ends at 30 + 340 = 370.
    RestartOn(disks[i].get(), Local(7, 15));
    CollectPayouts();
    EXPECT_EQ(economy->GetCoins(), coins + 150);
    EXPECT_EQ(RO::GetProgress(), 370);
    EXPECT_TRUE(Green()->OwedSteps().empty());
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
  }
}

TEST_F(LadderEventManagerTest, TheClockMovedBackAWeekResetsTheLadderButStillPaysWhatWasOwed) {
  WeekdayStarted();
  // Moves the clock without restarting, and closes the start panel that a new week may open, so
  // that it doesn't hold back the payouts.
  auto visitOn = [this](int day, int hour) {
    engine::DeviceClock::SetLocalNow(Local(day, hour));
    Visit();
    StepSeconds(1.5);
    if (Shown(Green()->StartPanel)) Green()->ToggleStartPanel(false);
  };
  visitOn(21, 12);  // two weeks on
  RO::SetProgress(30);
  const int coins = economy->GetCoins();
  RO::SetAccumulatedProgress(340);
  Visit();  // applied, steps 1 to 3 owed
  ASSERT_EQ(Green()->OwedSteps().size(), 3u);
  // Goes back before anything was collected. The reset sets the progress to 0, but the owed steps
  // are kept apart from it and must survive.
  visitOn(14, 12);  // a week back
  EXPECT_EQ(RO::GetProgress(), 0) << "another week: the ladder starts again";
  CollectPayouts();
  EXPECT_EQ(economy->GetCoins(), coins + 150) << "what was owed is paid";
  EXPECT_TRUE(Green()->OwedSteps().empty());
  visitOn(21, 13);  // forward again
  EXPECT_TRUE(CollectPayouts().empty());
  EXPECT_EQ(economy->GetCoins(), coins + 150) << "nothing paid twice";
}

// --- tables ---

TEST(LadderTablesTest, ScrollAnimatedAmountAndTheTutorialStep) {
  using M = LadderEventManager<RurorOrozudManager>;
  struct Scroll {
    int step;
    float offset;
  } scrolls[] = {{2, 0}, {3, 288}, {24, 4320}};
  // Up to step 2 the container isn't moved. The other values fit 288 at step 3 plus 192 for each
  // further step: 288 + 21 * 192 = 4320 at step 24.
  for (const Scroll& s : scrolls) EXPECT_FLOAT_EQ(M::ContainerPosition(100, s.step), 100 - s.offset) << s.step;
  struct Run {
    float multiplier;
    int amount, d;
  } runs[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {1, 7, 7}, {0, 7, 0}};
  // Halves go to the even neighbour: 0.5 * 5 = 2.5 gives 2, while 0.5 * 7 = 3.5 gives 4.
  for (const Run& r : runs) EXPECT_EQ(M::AnimatedAmount(r.multiplier, r.amount), r.d) << r.amount;
}

TEST_F(LadderEventManagerTest, TheTutorialBubbleIsOnTheFirstBundleStepOnceEver) {
  WeekdayStarted();
  struct Case {
    bool preBoosters;
    int step;
  } cases[] = {{false, 3}, {true, 2}};
  for (const Case& c : cases) {
    ABTestManager::GlobalConfig2.PreBoostersv2 = c.preBoosters;
    EXPECT_EQ(Green()->FirstBundleStep(), c.step);
  }
  // Put back before the widget is pressed, because the loop leaves the switch on.
  ABTestManager::GlobalConfig2.PreBoostersv2 = false;
  Green()->OnWidgetPressed();
  EXPECT_TRUE(Shown(Green()->StartPanel)) << "with no progress the first press shows both";
  StepSeconds(0.3);
  EXPECT_TRUE(Shown(Green()->TutorialBubble));
  EXPECT_EQ(Int("RurorOrozudTutorialBubbleShown"), 1);
  // Both panels are closed so that the second press starts from the same state as the first; only
  // the stored flag now keeps the bubble away.
  Green()->ToggleProgressPanel(false);
  Green()->ToggleStartPanel(false);
  Green()->OnWidgetPressed();
  StepSeconds(0.3);
  EXPECT_FALSE(Shown(Green()->TutorialBubble));
  EXPECT_FALSE(Shown(Green()->StartPanel));
  ASSERT_EQ(Green()->CollectionRewards.size(), RO::GetRewards().size());
  EXPECT_EQ(Green()->CollectionRewards.back().root->transform().GetSiblingIndex(), 0) << "the last step on top";
}

}  // namespace

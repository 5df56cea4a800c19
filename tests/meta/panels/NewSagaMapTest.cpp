/*
 * Opens the menu with the level strip as its only row and checks the strip by the stages it
 * builds, their marks, gifts and race flags, and its first-try pop-up. Visit stores the last
 * cleared level, so the level to play is one higher, and it returns null when the strip has
 * removed itself. Marks such as GameWon and LoseScene have to be set before Visit, since the strip
 * acts on them as it opens. Clock and race settings are shared between tests, so SetUp and
 * TearDown put them into a known state.
 */
#include "meta/panels/NewSagaMap.h"

#include <gtest/gtest.h>

#include <string>

#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/EpisodeRaceUtils.h"
#include "data/TimeManager.h"
#include "level/GameStateManager.h"
#include "menu/MenuEvents.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "meta/panels/SagaStage.h"

namespace {

const MenuEvents::Row kRows[] = {{"NewSagaMap", &NewSagaMap::BuildInMenu, &NewSagaMap::Dismiss}};

// The menu with only the strip, for a player whose last cleared level is chosen.
class NewSagaMapTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEvents::SetTable(kRows);
    // A Wednesday, since the race flags are shown on weekdays only.
    engine::DeviceClock::SetLocalNow(engine::DateTime{2026, 1, 14, 10, 0, 0, 0, engine::DateTimeKind::Local});
  }
  void TearDown() override {
    // The offer level is static and would carry over into the next test; -1 stands for no race
    // manager.
    EpisodeRaceUtils::OfferLevel = -1;
    MenuFixture::TearDown();
  }
  NewSagaMap* Visit(int cleared) {
    game().Level = cleared;
    game().Save();
    OpenMenu();
    MenuEvents::SetTable(kRows);
    StepSeconds(0.1);
    return NewSagaMap::Instance();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  // Collects the numbers of the stages that pass the test, in strip order, and skips empty
  // entries. The test is a plain function pointer, so the lambdas handed in cannot capture.
  static std::vector<int> Numbers(const NewSagaMap& strip, bool (*which)(const SagaStage&)) {
    std::vector<int> numbers;
    for (const auto& stage : strip.Stages) {
      if (stage && which(*stage)) numbers.push_back(stage->StageNumber);
    }
    return numbers;
  }
};

// The strip runs from 6 stages below the current level to 39 above it, 46 in all. At level 1 that
// is -5 to 40; the six from -5 to 0 exist but stay hidden, which leaves 40 shown.
TEST_F(NewSagaMapTest, AtLevelOneTheStripShowsLevelsOneToFortyAndScrollsPastItsEnd) {
  NewSagaMap* strip = Visit(0);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->Stages.size(), 46u);
  EXPECT_EQ(strip->Stages.front()->StageNumber, -5);
  EXPECT_EQ(strip->Stages.back()->StageNumber, 40);
  EXPECT_EQ(Numbers(*strip, [](const SagaStage& s) { return s.gameObject()->activeSelf(); }).size(), 40u);
  EXPECT_FLOAT_EQ(strip->bottomPadding, 400);
  StepSeconds(0.1);
  EXPECT_NEAR(strip->scrollView->verticalNormalizedPosition(), -50, 1e-3);
  // The default of -1 tells a mark that was written as 0 from one that is absent.
  EXPECT_EQ(engine::Prefs::GetInt("GameWon", -1), 0);
}

TEST_F(NewSagaMapTest, AtLevelThirtyTheGiftsAheadAreClosedAndNoneOpen) {
  NewSagaMap* strip = Visit(29);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->Stages.front()->StageNumber, 24);
  EXPECT_EQ(strip->Stages.back()->StageNumber, 69);
  // Gifts stand on the multiples of ten between 24 and 69, the current level 30 included.
  EXPECT_EQ(Numbers(*strip, [](const SagaStage& s) { return s.gift->activeSelf(); }), (std::vector<int>{30, 40, 50, 60}));
  EXPECT_TRUE(Numbers(*strip, [](const SagaStage& s) { return s.giftOpen->activeSelf(); }).empty());
  EXPECT_EQ(strip->currentStage->StageNumber, 30);
  // Six stages lie below the current one, so index 6 is level 30 and index 5 is level 29.
  EXPECT_EQ(strip->Stages[6]->label->color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(NewSagaMapTest, AfterALossTheCurrentMarkShowsAtOnceWithNoScroll) {
  engine::Prefs::SetInt("LoseScene", 1);
  NewSagaMap* strip = Visit(29);
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->didWin);
  StepSeconds(0.05);
  EXPECT_TRUE(Shown(strip->currentStage->current));
  EXPECT_FLOAT_EQ(strip->Stages[5]->loading, 1);  // level 29, just cleared: full at once
}

TEST_F(NewSagaMapTest, AFirstTryWinQueuesItsPopUpOnceAndItsCloseFreesTheQueue) {
  engine::Prefs::SetInt("GameWon", 1);
  // One try recorded for level 12, the level just cleared, is what makes this a first-try win.
  engine::Prefs::SetInt(std::string(GameStateManager::kLevelTries) + "12", 1);
  NewSagaMap* strip = Visit(12);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(engine::Prefs::GetInt("DidShowFirstTryScene"), 1);
  ASSERT_TRUE(app().StepUntil([&] { return Shown(strip->FirstTryPop); }, 10));
  EXPECT_TRUE(NewSagaMap::Dismiss());
  EXPECT_TRUE(app().StepUntil([] { return MenuSequence::Instance()->IsSequenceEmpty(); }, 20)) << "the close frees the queue";
  engine::Prefs::SetInt("GameWon", 1);  // another first-try win: the badge, no pop-up
  // The recorded try is still 1 and the win mark is set again, so only DidShowFirstTryScene keeps
  // the pop-up away.
  strip = Visit(12);
  StepSeconds(4);
  EXPECT_FALSE(Shown(strip->FirstTryPop));
}

TEST_F(NewSagaMapTest, FromTheLastOnboardingLevelOnTheStripRemovesItself) {
  // Pins the configured limit, so that 82 and 83 stand on either side of it. It is compared with
  // the last cleared level, not with the one to play.
  ASSERT_EQ(ABTestManager::GlobalConfig2.NoSagaStart, 83);
  EXPECT_NE(Visit(82), nullptr);
  EXPECT_EQ(Visit(83), nullptr);
}

TEST_F(NewSagaMapTest, RaceFlagsMarkTheCourseOnWeekdaysWhileTheLadderIsOn) {
  EpisodeRaceUtils::OfferLevel = 82;
  auto start = [](const SagaStage& s) { return s.EpisodeRaceStartFlags[0]->activeSelf(); };
  auto end = [](const SagaStage& s) { return s.EpisodeRaceEndFlag->activeSelf(); };
  // The strip reaches from 65 to 110 here, so stage 82 is on it and the missing flag is not a
  // matter of range.
  NewSagaMap* strip = Visit(70);  // the ladder not yet on for the player
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(Numbers(*strip, start).empty());
  strip = Visit(81);  // next level 82: the ladder's start
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(Numbers(*strip, start), std::vector<int>{82});
  EXPECT_EQ(Numbers(*strip, end), std::vector<int>{95});
  ASSERT_NE(NewSagaMap::RaceFinishLine.Get(), nullptr);
  engine::DeviceClock::SetLocalNow(engine::DateTime{2026, 1, 17, 10, 0, 0, 0, engine::DateTimeKind::Local});
  // The weekend dates are worked out by this call, so it has to follow the clock change and come
  // before the flags are updated.
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  strip->UpdateRaceFlags();  // Saturday
  EXPECT_TRUE(Numbers(*strip, start).empty());
  EpisodeRaceUtils::OfferLevel = -1;  // no race manager
  // Back to the weekday, so that only the missing race manager can account for the absent flags.
  engine::DeviceClock::SetLocalNow(engine::DateTime{2026, 1, 14, 10, 0, 0, 0, engine::DateTimeKind::Local});
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  strip->UpdateRaceFlags();
  EXPECT_TRUE(Numbers(*strip, end).empty());
}

}  // namespace

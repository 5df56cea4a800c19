/*
 * Checks two reward ladders, each a row of steps with its own size and reward, along which one
 * stored progress number moves. A configuration switch selects between two tables per ladder,
 * which changes the last step, the maximum and some rewards. Progress and the earned amount live
 * in the preference store and survive a restart, while the weekday and weekend flags last for one
 * run. Place values are pairs of a step index and the progress into that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "events/EventStoreTest.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/VovoriVizaUtils.h"

using engine::Prefs;
using Place = std::pair<int, int>;  // (step, progress into it)

namespace {

// The base fixture resets the configuration before and after each test, so a switch left on does
// not leak into the next one.
class LadderUtilsTest : public EventStoreTest {};

TEST_F(LadderUtilsTest, TheProgressFallsOnItsStepAndTheWalkStopsOnTheLast) {
  // The delta is subtracted from the stored progress before the walk: 10 minus -30 is 40, which
  // fills the first step of 20 and leaves 20 in step 1. The last step starts at 8290, so 12290
  // lies 4000 into it and completes the ladder. The walk has no step beyond that, so 12390 gives
  // 4100 there; below zero it stays on step 0 with a negative rest.
  struct Case {
    bool preBoosters;
    int progress, delta;
    Place step;
    bool completed;
  } cases[] = {
      {false, 0, 0, {0, 0}, false},       {false, 19, 0, {0, 19}, false},   {false, 20, 0, {1, 0}, false},
      {false, 79, 0, {1, 59}, false},     {false, 80, 0, {2, 0}, false},    {false, 10, -30, {1, 20}, false},
      {false, 12290, 0, {24, 4000}, true}, {false, 12289, 0, {24, 3999}, false},
      {false, 12290, -100, {24, 4100}, true}, {false, 5, 30, {0, -25}, false}, {false, 12290, 12300, {0, -10}, false},
      // The pre-boosters sizes: same steps, the last twice as large.
      {true, 20, 0, {1, 0}, false},       {true, 12290, 0, {24, 4000}, false}, {true, 16290, 0, {24, 8000}, true},
      {true, 12290, -4000, {24, 8000}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + " minus " + std::to_string(c.delta) + (c.preBoosters ? " pre" : ""));
    ABTestManager::GlobalConfig2.PreBoostersv2 = c.preBoosters;
    // Writes the stored value directly, so the clamp in SetProgress plays no part.
    Prefs::SetInt(RurorOrozudUtils::GREEN_GALORE_PROGRESS, c.progress);
    EXPECT_EQ(RurorOrozudUtils::GetCurrentRewardData(c.delta), c.step);
    EXPECT_EQ(RurorOrozudUtils::IsCompleted(c.delta), c.completed);
  }
}

// The switch must reach both the step size and the maximum. If just one of them followed it, a
// ladder could count as complete in the middle of its last step, or never.
TEST_F(LadderUtilsTest, ThePreBoostersSwitchMovesTheStepAndTheMaximumAtOnce) {
  struct Case {
    int (*maximum)();
    int (*size)(int);
    int steps;
    int plain, preBoosters;
  } cases[] = {{&RurorOrozudUtils::GetMaximumProgress, &RurorOrozudUtils::GetProgressPerReward, 25, 12290, 16290},
               {&VovoriVizaUtils::GetMaximumProgress, &VovoriVizaUtils::GetProgressPerReward, 20, 4864, 6064}};
  for (const Case& c : cases) {
    ABTestManager::GlobalConfig2.PreBoostersv2 = false;
    EXPECT_EQ(c.maximum(), c.plain);
    ABTestManager::GlobalConfig2.PreBoostersv2 = true;
    EXPECT_EQ(c.maximum(), c.preBoosters);
    // With the switch on, the last step is 8000 or 2400. Its growth explains the whole change of
    // the maximum: 16290 - 12290 = 4000 and 6064 - 4864 = 1200.
    EXPECT_EQ(c.size(c.steps - 1), c.plain == 12290 ? 8000 : 2400);
    engine::Log::Clear();
    // The number of steps is one past the last index; it gives size 0 and a log line instead of
    // reading beyond the table.
    EXPECT_EQ(c.size(c.steps), 0);
    EXPECT_TRUE(engine::Log::Contains("no step"));
  }
  // A progress past the smaller maximum lies on the last step, beyond its size, and is complete.
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  // Stored while the larger maximum applies; with the switch off, the same call would have cut it
  // to 4864. Turning the switch off later does not touch the stored number.
  VovoriVizaUtils::SetProgress(6064);
  EXPECT_EQ(VovoriVizaUtils::GetCurrentRewardData(0), (Place{19, 2400}));
  EXPECT_TRUE(VovoriVizaUtils::IsCompleted(0));
  ABTestManager::GlobalConfig2.PreBoostersv2 = false;
  EXPECT_EQ(VovoriVizaUtils::GetCurrentRewardData(0), (Place{19, 2400}));
  EXPECT_TRUE(VovoriVizaUtils::IsCompleted(0));
  // Place 3 (index 2) is a single reward in one table and a chest in the other.
  EXPECT_FALSE(VovoriVizaUtils::GetRewards()[2].IsBundle());
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  EXPECT_EQ(VovoriVizaUtils::GetRewards()[2].Type, CollectionBundleType::Chest);
}

TEST_F(LadderUtilsTest, TheTablesHoldTheirStepsAndBundles) {
  EXPECT_EQ(RurorOrozudUtils::Rewards().size(), 25u);
  EXPECT_EQ(RurorOrozudUtils::RewardsPreGameBoosters().size(), 25u);
  EXPECT_EQ(VovoriVizaUtils::Rewards().size(), 20u);
  EXPECT_EQ(VovoriVizaUtils::RewardsPreGameBoosters().size(), 20u);
  struct Bundle {
    // Points into the table itself, so the accessors must return references to lasting tables, not
    // temporary copies.
    const std::vector<CollectionRewardData>* table;
    size_t step;
    CollectionBundleType type;
    int skin;
    size_t items;
  } bundles[] = {
      {&RurorOrozudUtils::Rewards(), 3, CollectionBundleType::Gift, 0, 4},
      {&RurorOrozudUtils::Rewards(), 11, CollectionBundleType::Gift, 1, 5},
      {&RurorOrozudUtils::Rewards(), 23, CollectionBundleType::Gift, 2, 6},
      {&RurorOrozudUtils::RewardsPreGameBoosters(), 2, CollectionBundleType::Gift, 0, 3},
      {&RurorOrozudUtils::RewardsPreGameBoosters(), 9, CollectionBundleType::Gift, 1, 5},
      {&VovoriVizaUtils::Rewards(), 11, CollectionBundleType::Chest, 1, 5},
      {&VovoriVizaUtils::Rewards(), 18, CollectionBundleType::Chest, 2, 6},
      {&VovoriVizaUtils::RewardsPreGameBoosters(), 8, CollectionBundleType::Chest, 1, 5},
      {&VovoriVizaUtils::RewardsPreGameBoosters(), 18, CollectionBundleType::Chest, 2, 5},
  };
  // The step is an index from 0, so 23 is the last but one of 25 places.
  for (const Bundle& b : bundles) {
    SCOPED_TRACE(b.step);
    const CollectionRewardData& reward = (*b.table)[b.step];
    EXPECT_EQ(reward.Type, b.type);
    EXPECT_EQ(reward.BundleSkinIndex, b.skin);
    EXPECT_EQ(reward.Items.size(), b.items);
  }
  const CollectionRewardData::Item grand{CollectionRewardType::Coins, 4000};
  // Whatever the switch says, both ladders end with the same single reward.
  for (const auto* table : {&RurorOrozudUtils::Rewards(), &RurorOrozudUtils::RewardsPreGameBoosters(),
                            &VovoriVizaUtils::Rewards(), &VovoriVizaUtils::RewardsPreGameBoosters()}) {
    EXPECT_EQ(table->back(), CollectionRewardData::Single(grand.RewardType, grand.RewardValue));
  }
  EXPECT_EQ(RurorOrozudUtils::Rewards()[23].Items.front(), (CollectionRewardData::Item{CollectionRewardType::Coins, 600}));
  // The same index is a chest in the plain table, so this catches the two tables being mixed up.
  EXPECT_EQ(VovoriVizaUtils::RewardsPreGameBoosters()[11],
            CollectionRewardData::Single(CollectionRewardType::UnlimitedPreGameColorClear, 45));
}

// The upper limit is the current maximum, but nothing holds the number above zero: -5 is kept and
// then shows as a negative rest on step 0.
TEST_F(LadderUtilsTest, TheProgressIsClampedAboveOnlyAndTheEarnedAmountIsOverwritten) {
  RurorOrozudUtils::SetProgress(20000);
  EXPECT_EQ(RurorOrozudUtils::GetProgress(), 12290);
  RurorOrozudUtils::SetProgress(-5);
  EXPECT_EQ(RurorOrozudUtils::GetProgress(), -5);
  EXPECT_EQ(RurorOrozudUtils::GetCurrentRewardData(0), (Place{0, -5}));
  VovoriVizaUtils::SetProgress(5000);
  EXPECT_EQ(VovoriVizaUtils::GetProgress(), 4864);
  // Each call replaces the amount before it. Adding them up would give 42 instead of 12.
  for (int earned : {30, 0, 12}) {
    RurorOrozudUtils::SetAccumulatedProgress(earned);
    VovoriVizaUtils::SetAccumulatedProgress(earned * 2);
  }
  EXPECT_EQ(RurorOrozudUtils::GetAccumulatedProgress(), 12);
  EXPECT_EQ(VovoriVizaUtils::GetAccumulatedProgress(), 24);
}

TEST_F(LadderUtilsTest, TheWinsReportsLeaveExactlyTheirKeysAndTheFlagsWaitForTheMenuInEachRun) {
  EXPECT_FALSE(RurorOrozudUtils::IsWeekday);
  EXPECT_FALSE(VovoriVizaUtils::IsWeekend);
  RurorOrozudUtils::IsWeekday = true;
  VovoriVizaUtils::IsWeekend = true;
  RurorOrozudUtils::SetAccumulatedProgress(21);
  VovoriVizaUtils::SetAccumulatedProgress(3);
  RurorOrozudUtils::SetProgress(40);
  VovoriVizaUtils::SetProgress(32);
  // An exact list: setting the two flags above must not add a key, as they are held in memory
  // only.
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"GREEN_GALORE_ACCUMULATED_PROGRESS", "GREEN_GALORE_PROGRESS",
                                                     "ROCKET_RUSH_ACCUMULATED_PROGRESS", "ROCKET_RUSH_PROGRESS"}));
  // The copy is taken after a save, so it holds 21, 3, 40 and 32. The two changes that follow are
  // missing from it and must be gone after the kill.
  std::unique_ptr<TempDir> saved = SavedDisk();
  RurorOrozudUtils::SetAccumulatedProgress(0);
  VovoriVizaUtils::SetProgress(200);
  KillAndRestartFrom(*saved);
  EXPECT_FALSE(RurorOrozudUtils::IsWeekday) << "a new run counts nothing until the menu runs";
  EXPECT_FALSE(VovoriVizaUtils::IsWeekend);
  EXPECT_EQ(RurorOrozudUtils::GetAccumulatedProgress(), 21);
  EXPECT_EQ(VovoriVizaUtils::GetAccumulatedProgress(), 3);
  // 40 fills the first step of 20 and leaves 20; on the other ladder 32 is exactly the sum of its
  // first two steps, so it stands at the very start of step 2.
  EXPECT_EQ(RurorOrozudUtils::GetCurrentRewardData(0), (Place{1, 20}));
  EXPECT_EQ(VovoriVizaUtils::GetCurrentRewardData(0), (Place{2, 0}));
  RurorOrozudUtils::SetAccumulatedProgress(9);
  // Unlike the kill, an ordinary restart keeps the latest value without the test saving it
  // explicitly.
  Restart();
  EXPECT_EQ(RurorOrozudUtils::GetAccumulatedProgress(), 9);
  EXPECT_EQ(RurorOrozudUtils::GetProgress(), 40);
}

}  // namespace

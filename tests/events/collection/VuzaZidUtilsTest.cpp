/*
 * Checks a tiered win counter with a stock of coffees that absorbs losses, and a balance index
 * that picks the tables from how earlier runs ended. Wins raise the progress, and the highest
 * threshold reached is the point a player can't fall below. A loss between thresholds costs a
 * coffee, and losing the last one sets the progress back to that point and refills the stock. The
 * final test plays wins and losses through the store, with restarts and kills in between, to show
 * what is kept.
 */
#include "events/collection/VuzaZidUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "events/EventStoreTest.h"

using engine::Prefs;
using Balance = VuzaZidUtils::Balance;

namespace {

class VuzaZidUtilsTest : public EventStoreTest {
 protected:
  // Writes both values directly, so a test can start from states such as a progress past the end
  // or a coffee count of 0.
  static void Stand(int progress, int coffees) {
    VuzaZidUtils::SetProgress(progress);
    VuzaZidUtils::SetCoffees(coffees);
  }
};

// Below the first threshold, and for a negative progress, the result is 0. With index 0, a
// progress of 4 gives 2 and 5 gives 5, because a threshold counts as soon as it is met; past the
// last one it stays at 40.
TEST_F(VuzaZidUtilsTest, TheFixedProgressIsTheHighestThresholdReached) {
  struct Case {
    int index;
    bool longer;
    int progress, fixed;
  } cases[] = {
      {0, false, 0, 0},   {0, false, 1, 0},    {0, false, 2, 2},    {0, false, 4, 2},   {0, false, 5, 5},
      {0, false, 39, 33}, {0, false, 40, 40},  {0, false, 55, 40},  {-2, false, 1, 1},  {-2, false, 19, 17},
      {4, false, 99, 85}, {4, true, 199, 165}, {0, true, 40, 37},   {7, false, 6, 5},   {0, false, -3, 0},
  };
  // The longer tables have steps of their own and aren't the short ones doubled throughout: index
  // 4 has a threshold at 85, yet 199 in the longer table gives 165 and not 170.
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " progress " + std::to_string(c.progress));
    VuzaZidUtils::VuzaZidBalanceIndex = c.index;
    ABTestManager::VuzaZidConfig.LongerDuration = c.longer;
    VuzaZidUtils::SetProgress(c.progress);
    EXPECT_EQ(VuzaZidUtils::GetFixedProgress(), c.fixed);
  }
}

// Indices from -2 to 4 have their own tables; others, such as 7 and -3, fall back to those of
// index 0. The longer duration changes the thresholds only, and the rewards stay the same.
TEST_F(VuzaZidUtilsTest, EachIndexTakesItsTablesAndTheLongerDurationDoublesTheWins) {
  struct Case {
    int index;
    int wins, longerWins;
    const std::vector<CollectionRewardData>& (*rewards)();
    int tier10Coins;
  } cases[] = {
      {-2, 20, 40, &VuzaZidUtils::Rewards_Lowest, 250},  {-1, 30, 60, &VuzaZidUtils::Rewards_Low, 300},
      {0, 40, 80, &VuzaZidUtils::LaunchRewards, 500},     {1, 50, 100, &VuzaZidUtils::Rewards_Medium, 800},
      {2, 60, 120, &VuzaZidUtils::Rewards_High, 1000},    {3, 80, 160, &VuzaZidUtils::Rewards_Higher, 1250},
      {4, 100, 200, &VuzaZidUtils::Rewards_Highest, 1500}, {7, 40, 80, &VuzaZidUtils::LaunchRewards, 500},
      {-3, 40, 80, &VuzaZidUtils::LaunchRewards, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    for (bool longer : {false, true}) {
      ABTestManager::VuzaZidConfig.LongerDuration = longer;
      auto [thresholds, rewards] = VuzaZidUtils::GetBalanceData(c.index);
      ASSERT_EQ(thresholds.size(), 10u);
      EXPECT_EQ(thresholds.back(), longer ? c.longerWins : c.wins);
      // Comparing addresses shows that the very table is handed out, not a copy, for both
      // durations.
      EXPECT_EQ(&rewards, &c.rewards());
      ASSERT_EQ(rewards.size(), 10u);
      EXPECT_EQ(rewards[9].Items, (std::vector<CollectionRewardData::Item>{{CollectionRewardType::Coins, c.tier10Coins}}));
    }
  }
  // Gift skins change every three tiers, and the tenth tier has one to itself.
  const int skins[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
  for (size_t tier = 0; tier < 10; ++tier) {
    EXPECT_EQ(VuzaZidUtils::Rewards_Low()[tier].Type, CollectionBundleType::Gift);
    EXPECT_EQ(VuzaZidUtils::Rewards_Low()[tier].BundleSkinIndex, skins[tier]);
  }
  using T = CollectionRewardType;
  EXPECT_EQ(VuzaZidUtils::Rewards_Lowest()[4].Items, (std::vector<CollectionRewardData::Item>{{T::Bomb, 1}, {T::Shuffle, 1}}));
  EXPECT_EQ(VuzaZidUtils::Rewards_Medium()[7].Items.size(), 4u);
  EXPECT_EQ(VuzaZidUtils::Rewards_Medium()[6].Items.front().RewardValue, 400);
  EXPECT_EQ(VuzaZidUtils::Rewards_Low()[8].Items.front(), (CollectionRewardData::Item{T::Paints, 20}));
}

// Thresholds here are those of index 0, with 2 and 5 among them. From 7 with three coffees, two
// losses leave 2 and then 1; the third sets the progress to 5 and the coffees to 3. The fourth
// finds the progress on a threshold and changes nothing.
TEST_F(VuzaZidUtilsTest, LossesSpendCoffeesInsideATierOnlyAndTheLastOneSetsTheProgressBack) {
  struct Case {
    const char* what;
    int progress, coffees;
    int losses;
    int progressAfter, coffeesAfter;
  } cases[] = {
      {"one loss mid-tier", 7, 3, 1, 7, 2},
      {"two losses mid-tier", 7, 3, 2, 7, 1},
      {"the third: back to the tier, coffees refilled", 7, 3, 3, 5, 3},
      {"a loss after the setback costs nothing", 7, 3, 4, 5, 3},
      {"on a tier the loss is free", 5, 2, 1, 5, 2},
      {"before the first tier", 1, 1, 1, 0, 3},
      {"finished: nothing", 40, 1, 2, 40, 1},
      {"past the end, before the menu clamps it: back to the end", 44, 1, 1, 40, 3},
      {"a damaged count of 0", 7, 0, 1, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(c.progress, c.coffees);
    // The losses run on from one another without a reset, which is how the fourth one meets the
    // state left by the setback.
    for (int i = 0; i < c.losses; ++i) VuzaZidUtils::DecreaseCoffees();
    EXPECT_EQ(VuzaZidUtils::GetProgress(), c.progressAfter);
    EXPECT_EQ(VuzaZidUtils::GetCoffees(), c.coffeesAfter);
  }
}

// NextBalance takes a balance and returns the next one, so a whole history can be played without
// the store. A finish clears the misses and a miss clears the finishes; when the index moves, both
// streaks start again from 0.
TEST_F(VuzaZidUtilsTest, EveryBalanceSequenceEndsOnItsIndex) {
  struct Case {
    const char* what;
    int start;
    const char* events;  // f: finished, m: missed
    // Index 0 needs three finishes in a row to rise, while -2, -1, 1, 2 and 3 rise after one. For
    // "mmfmm" from 3, the finish wipes two misses and lifts the index to 4, then two more misses
    // give {0, 2, 4}. At the ends of the range the index holds and the streak keeps counting.
    Balance end;
  } cases[] = {
      {"launch, three finishes", 0, "fff", {0, 0, 1}},
      {"launch, a miss between", 0, "fmff", {2, 0, 0}},
      {"medium rises at once", 1, "f", {0, 0, 2}},
      {"high, three misses", 2, "mmm", {0, 0, 1}},
      {"two misses are not enough", 2, "mm", {0, 2, 2}},
      {"lowest never lower", -2, "mmmmmm", {0, 6, -2}},
      {"highest never higher", 4, "fffff", {5, 0, 4}},
      {"lowest climbs each finish", -2, "fff", {1, 0, 0}},
      {"launch left only by the third", 0, "ffmfff", {0, 0, 1}},
      {"a finish resets the misses", 3, "mmfmm", {0, 2, 4}},
      {"an unknown index stays", 9, "fffmmm", {0, 3, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Balance balance{0, 0, c.start};
    // Each character feeds the result of the one before it back in; anything other than 'f' counts
    // as a miss.
    for (const char* e = c.events; *e; ++e) balance = VuzaZidUtils::NextBalance(balance, *e == 'f');
    EXPECT_EQ(balance.WinStreak, c.end.WinStreak);
    EXPECT_EQ(balance.LoseStreak, c.end.LoseStreak);
    EXPECT_EQ(balance.Index, c.end.Index);
  }
}

// The list of keys is compared in full, so a new stored value makes this test fail until it is
// added here.
TEST_F(VuzaZidUtilsTest, ScriptedWinsAndLossesLeaveExactlyTheirKeysAcrossARestartAndAKill) {
  for (int i = 0; i < 7; ++i) VuzaZidUtils::IncreaseProgress();  // tier 2 reached at 5
  // The progress of 7 lies between thresholds, so this loss costs one of the three coffees a fresh
  // store starts with.
  VuzaZidUtils::DecreaseCoffees();
  VuzaZidUtils::ApplyBalance(true);
  VuzaZidUtils::SetRewardClaimed(1, true);
  EXPECT_EQ(Prefs::Keys(),
            (std::vector<std::string>{"FARM_DAYS_COFFEES", "FARM_DAYS_INDICATOR_ANIMATION_PLAYED",
                                      "FARM_DAYS_PROGRESS", "FARM_DAYS_REWARD_CLAIMED_1", "VuzaZidBalanceIndex",
                                      "VuzaZidLoseStreak", "VuzaZidWinStreak"}));
  EXPECT_EQ(VuzaZidUtils::GetCoffees(), 2);
  EXPECT_TRUE(VuzaZidUtils::GetPlayIndicatorAnimation());
  EXPECT_EQ(VuzaZidUtils::GetBalance(), (Balance{1, 0, 0}));
  // Both statics are moved away from their starting values, so that finding false and 0 after the
  // restart means something. The stored balance isn't touched by the assignment.
  VuzaZidUtils::VuzaZidStarted = true;
  VuzaZidUtils::VuzaZidBalanceIndex = -2;  // a run that copied another index in
  Restart();
  EXPECT_FALSE(VuzaZidUtils::VuzaZidStarted);
  EXPECT_FALSE(VuzaZidUtils::IsFinished);
  EXPECT_EQ(VuzaZidUtils::VuzaZidBalanceIndex, 0);
  EXPECT_EQ(VuzaZidUtils::GetProgress(), 7);
  EXPECT_EQ(VuzaZidUtils::GetCoffees(), 2);
  EXPECT_TRUE(VuzaZidUtils::IsRewardClaimed(1));
  EXPECT_FALSE(VuzaZidUtils::IsRewardClaimed(0));
  EXPECT_EQ(VuzaZidUtils::GetBalance(), (Balance{1, 0, 0}));
  // Two more losses, each followed by a kill before its write reached the disk, then saved.
  for (int kill = 0; kill < 2; ++kill) {
    // Taken before the loss, so each kill brings back two coffees and the second pass starts from
    // the same state as the first.
    std::unique_ptr<TempDir> saved = SavedDisk();
    VuzaZidUtils::DecreaseCoffees();
    KillAndRestartFrom(*saved);
    EXPECT_EQ(VuzaZidUtils::GetProgress(), 7);
    EXPECT_EQ(VuzaZidUtils::GetCoffees(), 2);
  }
  VuzaZidUtils::DecreaseCoffees();
  // This copy already includes the loss just made, which is why one coffee comes back below and
  // not two.
  std::unique_ptr<TempDir> saved = SavedDisk();
  VuzaZidUtils::DecreaseCoffees();  // the setback, killed
  KillAndRestartFrom(*saved);
  EXPECT_EQ(VuzaZidUtils::GetProgress(), 7);
  EXPECT_EQ(VuzaZidUtils::GetCoffees(), 1);
  // The same setback again, now followed by an ordinary restart: progress 5 and three coffees are
  // kept together.
  VuzaZidUtils::DecreaseCoffees();
  Restart();
  EXPECT_EQ(VuzaZidUtils::GetProgress(), 5);
  EXPECT_EQ(VuzaZidUtils::GetCoffees(), 3);
}

}  // namespace

/*
 * Pins the static lookup tables for levels, experience, population and coin rewards at the edges
 * of their bands, where an error of one would show; no stored state is involved.
 */
#include "events/competitive/LeaguesManager.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(LeaguesTables, TheLevelAndPopulationQueries) {
  EXPECT_EQ(LeaguesManager::GetExperienceByLevel(1), 100);
  EXPECT_EQ(LeaguesManager::GetExperienceByLevel(10), 200);
  EXPECT_EQ(LeaguesManager::GetExperienceByLevel(49), 700);
  EXPECT_EQ(LeaguesManager::GetExperienceByLevel(50), 1000);
  EXPECT_EQ(LeaguesManager::GetExperienceByLevel(75), 1000);
  EXPECT_EQ(LeaguesManager::GetTotalExperienceByLevel(0), 0);
  EXPECT_EQ(LeaguesManager::GetTotalExperienceByLevel(10), 1100);
  // Levels 1 to 9 cost 100 each and 10 to 19 cost 200 each; the three bands after that add 3000,
  // 5000 and 7000, and levels 50 to 52 cost 1000 each.
  EXPECT_EQ(LeaguesManager::GetTotalExperienceByLevel(52), 900 + 2000 + 3000 + 5000 + 7000 + 3000);
  EXPECT_EQ(LeaguesManager::GetLevelByTotalExperience(0), 1);
  // 1100 is the full cost of levels 1 to 10, so level 11 starts exactly there. However large the
  // sum, the level stops at 50.
  EXPECT_EQ(LeaguesManager::GetLevelByTotalExperience(1100), 11);
  EXPECT_EQ(LeaguesManager::GetLevelByTotalExperience(1099), 10);
  EXPECT_EQ(LeaguesManager::GetLevelByTotalExperience(2'000'000'000), 50);
  EXPECT_EQ(LeaguesManager::GetTotalPlayersPerLevel(10), 766610);
  EXPECT_EQ(LeaguesManager::GetTotalPlayersPerLevel(45), 2260);
  EXPECT_EQ(LeaguesManager::GetTotalPlayersPerLevel(50), 0);
  const std::pair<int, int> coins[] = {{1, 100}, {2, 75}, {3, 50},  {10, 50}, {11, 25}, {50, 25}, {51, 20},
                                       {200, 15}, {300, 10}, {301, 5}, {400, 5}, {401, 0}, {1000, 0}};
  for (auto [rank, expected] : coins) EXPECT_EQ(LeaguesManager::GetCoinsLeagueReward(rank), expected) << rank;
}

}  // namespace

/*
 * Checks the rows built around the player for the world leaderboard, and the bounds of the drawn
 * world rank. With leagues off the neighbours follow the player's score, and level and points stay
 * 0. With leagues on they follow total experience, so the tests read other fields in that mode.
 */
#include "events/competitive/WorldLeaderboardUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"
#include "events/competitive/LeaguesManager.h"

namespace {

using Utils = WorldLeaderboardUtils;

class WorldLeaderboardUtilsTest : public EngineTest {};

TEST_F(WorldLeaderboardUtilsTest, LeaguesOffAtRank5TheRowsAroundThePlayerFollowTheStars) {
  // Unclipped, the ten rows would run from rank -1 to 8 with the player at index 6; dropping two
  // moves the player to index 4. The nearest row above leads by 10 (50 against 40), the nearest
  // below trails by 8 (32).
  const std::vector<Utils::Row> rows = Utils::CreateWorld(false, 40, 5, 7, 30);
  ASSERT_EQ(rows.size(), 8u) << "ranks -1 and 0 are dropped";
  const int ranks[] = {1, 2, 3, 4, 5, 6, 7, 8};
  const int scores[] = {53, 52, 51, 50, 40, 32, 31, 30};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rank, ranks[i]) << i;
    EXPECT_EQ(rows[i].score, scores[i]) << i;
    EXPECT_EQ(rows[i].player, i == 4) << i;
    EXPECT_EQ(rows[i].level, 0);
    EXPECT_EQ(rows[i].points, 0);
  }
  EXPECT_EQ(Utils::CreateWorld(false, 3, 0, 7, 30)[6].rank, Utils::kRankWithoutLeague) << "no league rank yet";
  // The last row lies 10 below the player, so 3 - 10 = -7 has to be raised to 0.
  const std::vector<Utils::Row> low = Utils::CreateWorld(false, 3, 50, 7, 30);
  EXPECT_EQ(low.back().score, 0) << "never below 0";
}

TEST_F(WorldLeaderboardUtilsTest, LeaguesOnTheWorldRankLiesWithinTheBand) {
  struct Case {
    int level;
    int lowest, highest;
  };
  const Case cases[] = {{9, 1, LeaguesManager::GetTotalPlayersPerLevel(9)}, {50, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Repeated, since a single draw inside the band would prove little.
    for (int draw = 0; draw < 50; ++draw) {
      const int rank = Utils::WorldRank(c.level);
      EXPECT_GE(rank, c.lowest);
      EXPECT_LE(rank, c.highest);
    }
  }
  EXPECT_EQ(LeaguesManager::GetTotalPlayersPerLevel(9), 10);
}

TEST_F(WorldLeaderboardUtilsTest, LeaguesOnNineRowsWhoseExperienceLeadsOrTrailsThePlayers) {
  const int level = 23, points = 40;
  const int total = LeaguesManager::GetTotalExperienceByLevel(level - 1) + points;
  const int cap = LeaguesManager::GetTotalExperienceByLevel(30);
  const std::vector<Utils::Row> rows = Utils::CreateWorld(true, 12, 0, level, points);
  ASSERT_LE(rows.size(), static_cast<size_t>(Utils::LEAGUES_LEADERBOARD_SCOPE));
  // The value rows.size() stands for "no player row found"; the assertion after the loop stops the
  // test before it could be used as an index.
  size_t player = rows.size();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].player) player = i;
    if (i > 0) {
      EXPECT_EQ(rows[i].rank, rows[i - 1].rank + 1);
    }
    EXPECT_GE(rows[i].rank, 1);
  }
  ASSERT_LT(player, rows.size());
  EXPECT_EQ(rows[player].points, total);
  EXPECT_EQ(rows[player].level, level);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == player) continue;
    EXPECT_LE(rows[i].points, cap) << "capped at the band's end";
    if (i < player) {
      EXPECT_GE(rows[i].points, total) << "rows above lead";
    } else {
      EXPECT_LE(rows[i].points, total) << "rows below trail";
    }
  }
}

}  // namespace

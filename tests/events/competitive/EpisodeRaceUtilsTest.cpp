/*
 * Checks a race between the player and four bots, in which each bot is reduced to the second at
 * which it finishes. A bot's progress is the elapsed time divided by that finish time, held
 * between 0 and 1, and the player's rank, counted from 1, comes from comparing its own progress
 * with theirs. Later tests cover the freeze at the player's arrival and the chest table.
 */
#include "events/competitive/EpisodeRaceUtils.h"

#include <gtest/gtest.h>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "../EventStoreTest.h"

namespace {

using Utils = EpisodeRaceUtils;

class EpisodeRaceUtilsTest : public EventStoreTest {
 protected:
  // Bots finishing at these seconds.
  static void FinishTimes(int a, int b, int c, int d) {
    Utils::SetFinishTime(1, a);
    Utils::SetFinishTime(2, b);
    Utils::SetFinishTime(3, c);
    Utils::SetFinishTime(4, d);
  }
};

TEST_F(EpisodeRaceUtilsTest, MinutesToSecondsRoundsHalvesToEven) {
  struct Case {
    float minutes;
    int seconds;
  };
  // 0.125 minutes are 7.5 s and give 8, while 0.375 minutes are 22.5 s and give 22: a half goes to
  // the even neighbour, so rounding halves up would fail on the second.
  const Case cases[] = {{0.125f, 8}, {0.375f, 22}, {7.5f, 450}, {5, 300}, {30, 1800}, {0.0125f, 1}, {0.00833f, 0}};
  for (const Case& c : cases) EXPECT_EQ(Utils::MinutesToSeconds(c.minutes), c.seconds) << c.minutes;
}

TEST_F(EpisodeRaceUtilsTest, BotsAtThePlayersProgressRankAhead) {
  FinishTimes(1000, 2000, 4000, 8000);
  EXPECT_FLOAT_EQ(Utils::GetContestantProgress(2, 1000, false), 0.5f);
  EXPECT_FLOAT_EQ(Utils::GetContestantProgress(1, 5000, false), 1.f);
  EXPECT_FLOAT_EQ(Utils::GetContestantProgress(4, -100, false), 0.f);  // the clock moved back
  EXPECT_EQ(Utils::GetContestantsArrived(2000), 2);
  EXPECT_EQ(Utils::GetPlayerRank(0.5f, 1000, false), 3);  // bots 1 (1.0) and 2 (0.5) ahead
  EXPECT_EQ(Utils::GetPlayerRank(1.f, 9000, false), 5);   // everyone home: the player last
  EXPECT_EQ(Utils::GetPlayerRank(1.f, 0, false), 1);
}

TEST_F(EpisodeRaceUtilsTest, TheArrivalFreezesTheBotsWhereTheClockHasThem) {
  FinishTimes(1000, 2000, 4000, 8000);
  Utils::RecordArrival(1000);  // the player home before bots 2 to 4
  // With true, the recorded 1000 s replace the time passed in: bot 2 stands at 1000 / 2000 and bot
  // 4 at 1000 / 8000.
  EXPECT_FLOAT_EQ(Utils::GetContestantProgress(2, 1e9, true), 0.5f);
  EXPECT_FLOAT_EQ(Utils::GetContestantProgress(4, 1e9, true), 0.125f);
  EXPECT_EQ(Utils::GetPlayerRank(1.f, 1e9, true), 2);  // bot 1 arrived with the player: ahead
  EXPECT_EQ(Utils::GetContestantsArrived(8000), 4);     // arrivals by the clock go on
}

TEST_F(EpisodeRaceUtilsTest, ChestsForThePodiumFollowThePreGameBoostersSwitch) {
  ASSERT_EQ(Utils::GetRewards().size(), 3u);
  EXPECT_EQ(Utils::GetRewards()[0].Items.size(), 5u);
  EXPECT_EQ(Utils::GetRewards()[2].BundleSkinIndex, 2);
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  EXPECT_EQ(Utils::GetRewards()[0].Items.size(), 8u);
  // Ranks count from 0 here, unlike GetPlayerRank, so 3 is the first rank past the three chests.
  EXPECT_EQ(LiveEventRewards::ForRank(Utils::GetRewards(), 3), nullptr);
}

}  // namespace

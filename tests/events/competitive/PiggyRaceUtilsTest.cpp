/*
 * Checks a weekend race whose bots are never simulated: each one's progress is computed on demand
 * from a stored head start, an hourly rate and the hours since Friday noon. The player's progress
 * instead grows with each collected star. Ranks and the coin pool are derived from these
 * progresses, and a prize is a percentage share of the pool. Tests therefore fix the weekend, the
 * device clock and the bots' two numbers before asking for a result.
 */
#include "events/competitive/PiggyRaceUtils.h"

#include <gtest/gtest.h>

#include <numeric>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/DeviceCulture.h"
#include "engine/util/Random.h"
#include "../EventStoreTest.h"

namespace {

using engine::DateTime;
using Utils = PiggyRaceUtils;

DateTime Jan(int day, int hour, int minute = 0) {
  return DateTime{2026, 1, day, hour, minute, 0, 0, engine::DateTimeKind::Local};
}
const DateTime kSaturday = Jan(17, 0);  // the race's weekend: Friday 16 12:00 to Monday 19 00:00

class PiggyRaceUtilsTest : public EventStoreTest {
 protected:
  void SetUp() override {
    EventStoreTest::SetUp();
    Utils::WeekendStartDate = kSaturday;
  }
  void TearDown() override {
    // The separator is shared state that the share-text test leaves at a comma, so it is put back
    // for the tests that follow.
    engine::DeviceCulture::SetDecimalSeparator('.');
    EventStoreTest::TearDown();
  }
  // Every bot with that head start and rate.
  static void Bots(float advantage, float rate) {
    // Index 0 is the player, so bots start at 1. The head start is written straight to its key
    // because SetContestantAdvantageProgress draws it at random.
    for (int i = 1; i < Utils::ContestantsCount(); ++i) {
      engine::Prefs::SetFloat(std::string(Utils::kContestantAdvantage) + std::to_string(i), advantage);
      Utils::SetContestantProgressPerHour(i, rate);
    }
  }
};

TEST_F(PiggyRaceUtilsTest, EachStarFeedsThePlayerByTheLevelsMultiplierAndDoubling) {
  struct Case {
    int m;
    bool doubled;
    int playerStars;  // after 3 stars
    int shownStars;
  };
  // The level's multiplier counts in both totals, the doubling only in the player's progress: 3
  // stars at multiplier 3, doubled, give 18 there and 9 in the shown total.
  const Case cases[] = {{1, false, 3, 3}, {1, true, 6, 3}, {3, false, 9, 9}, {3, true, 18, 9}, {5, true, 30, 15}};
  for (const Case& c : cases) {
    Utils::SetPlayerProgress(0);
    Utils::SetPlayerAccumulatedProgress(0);
    for (int star = 0; star < 3; ++star) Utils::OnStarCollected(c.m, c.doubled);
    // The small addition makes up for float error gathered over the separate stars, which could
    // otherwise cost a whole star in the conversion.
    EXPECT_EQ(Utils::Stars(Utils::GetPlayerProgress() + 1e-4f), c.playerStars) << c.m << " " << c.doubled;
    EXPECT_EQ(Utils::Stars(Utils::GetPlayerAccumulatedProgress() + 1e-4f), c.shownStars) << c.m << " " << c.doubled;
  }
  ABTestManager::PiggyRaceConfig.PiggyRace = false;
  Utils::OnStarCollected(1, false);
  EXPECT_EQ(Utils::Stars(Utils::GetPlayerProgress() + 1e-4f), 30);  // switched off: nothing counted
}

TEST_F(PiggyRaceUtilsTest, BotsRunSixtyHoursFromFridayNoonAndAClockBeforeCountsAsTheEnd) {
  struct Case {
    DateTime now;
    float progress;  // head start 1, 0.2 ranks an hour
  };
  // The window is 12 hours of Friday plus two full days, 60 in total, so the head start of 1 grows
  // to 1 + 0.2 * 60 = 13. One minute before the end, 59 h 59 min have counted.
  const Case cases[] = {
      {Jan(16, 12, 30), 1.1f},  // joined Friday 12:30: half an hour of rate
      {Jan(18, 23, 59), 1 + 0.2f * (59 + 59.f / 60)},
      {Jan(19, 0), 13},         // Monday: the full 60 hours
      {Jan(21, 9), 13},         // held there afterwards
      {Jan(16, 11), 13},        // before the start: counted as the whole race
  };
  Bots(1, 0.2f);
  for (const Case& c : cases) {
    engine::DeviceClock::SetLocalNow(c.now);
    EXPECT_NEAR(Utils::GetContestantProgress(1), c.progress, 1e-3) << c.now.ToString();
  }
}

TEST_F(PiggyRaceUtilsTest, ThePoolAtAJoinLiesBetweenTheSmallestAndLargestHeadStarts) {
  engine::DeviceClock::SetLocalNow(Jan(16, 12));  // the window's first moment: no rate yet
  struct Case {
    float advantage;
    int pool;
  };
  // With the player at 0 and no rate earned yet, the pool depends on the 49 head starts alone.
  // Both values fit 2500 plus 5 coins a rank: 49 * 0.25 * 5 = 61.25 gives 2561, and 49 * 6 * 5 =
  // 1470 gives 3970.
  for (const Case c : {Case{0.25f, 2561}, Case{6.0f, 3970}}) {
    Bots(c.advantage, 0.4f);
    Utils::SetPlayerProgress(0);
    EXPECT_EQ(Utils::GetCoinsPool(), c.pool) << c.advantage;
  }
  engine::Random::Script({0.1});  // a draw outside the range is held to it
  Utils::SetContestantAdvantageProgress(3);
  EXPECT_FLOAT_EQ(Utils::GetContestantAdvantageProgress(3), Utils::CONTESTANT_MINIMUM_ADVANTAGE);
}

TEST_F(PiggyRaceUtilsTest, PrizesAreTheSharesOfThePool) {
  const auto& shares = Utils::Shares();
  EXPECT_FLOAT_EQ(std::accumulate(shares.begin(), shares.end(), 0.f), 100.f);
  struct Case {
    int position;  // 0-based
    int pool;
    int prize;
  };
  // The first place gets 10 % of 6000, which is 600. The last paid place, 49, gets 0.5 %: of 2500
  // that is 12.5, paid as 12. Position 50 lies past the shares and gets 0.
  const Case cases[] = {{0, 6000, 600}, {1, 6000, 540}, {4, 6000, 180}, {20, 6000, 90},
                        {40, 6000, 30}, {49, 6000, 30}, {49, 2500, 12}, {50, 6000, 0}};
  for (const Case& c : cases) EXPECT_EQ(Utils::GetPlayerPrize(c.position, c.pool), c.prize) << c.position;
}

TEST_F(PiggyRaceUtilsTest, ShareTextsDropAZeroDecimalInEitherCulture) {
  struct Case {
    int position;
    const char* dot;
    const char* comma;
  };
  const Case cases[] = {{0, "10", "10"}, {3, "5", "5"}, {4, "3", "3"}, {20, "1.5", "1,5"}, {30, "1", "1"}, {45, "0.5", "0,5"}};
  for (const Case& c : cases) {
    engine::DeviceCulture::SetDecimalSeparator('.');
    EXPECT_EQ(Utils::ShareText(c.position), c.dot);
    engine::DeviceCulture::SetDecimalSeparator(',');
    EXPECT_EQ(Utils::ShareText(c.position), c.comma);
  }
}

TEST_F(PiggyRaceUtilsTest, ThePlayerTakesTheBetterPlaceOnATieAndChangesAreSeenOnce) {
  engine::DeviceClock::SetLocalNow(Jan(19, 1));
  Utils::GenerateContestants(nullptr);
  // Set after the generation so that these fixed values are the ones that stand. The other bots
  // stay at 1 and cannot disturb the tie with bot 7.
  Bots(1, 0);
  // The clock is past the end, so the full 60 hours count: 1 + 0.25 * 60 = 16.
  Utils::SetContestantProgressPerHour(7, 0.25f);  // 16 ranks at the end
  Utils::SetPlayerProgress(16);
  EXPECT_EQ(Utils::GetPlayerRank(), 0);
  Utils::SetPlayerProgress(15.99f);
  EXPECT_EQ(Utils::GetPlayerRank(), 1);
  auto [changed, current, previous] = Utils::PreviousProgressesChanged();
  EXPECT_TRUE(changed);  // nothing stored yet
  EXPECT_EQ(current.size(), 50u);
  // The call before stored what it compared, so asking again without a change reports none. Each
  // call uses up the news, and a caller must keep the result if it needs it twice.
  EXPECT_FALSE(std::get<0>(Utils::PreviousProgressesChanged()));
  Utils::SetPlayerProgress(16.5f);
  EXPECT_TRUE(std::get<0>(Utils::PreviousProgressesChanged()));
}

}  // namespace

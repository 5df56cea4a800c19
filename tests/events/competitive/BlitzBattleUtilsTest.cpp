#include "events/competitive/BlitzBattleUtils.h"

#include <gtest/gtest.h>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "../EventStoreTest.h"

namespace {

using Utils = BlitzBattleUtils;

class BlitzBattleUtilsTest : public EventStoreTest {
 protected:
  void SetUp() override {
    EventStoreTest::SetUp();
    Utils::BlitzBattleStartTime = kStart;
  }
};

TEST_F(BlitzBattleUtilsTest, BotsCountRateTimesMinutesFrozenAtTheHour) {
  struct Case {
    double minutes;  // since the start
    float rate;
    int points;
  };
  const Case cases[] = {
      {0, 5, 0},     {10, 5, 50},   {30.5, 7.5f, 228}, {59.99, 10, 599},
      {60, 10, 600}, {61, 10, 600}, {600, 15, 900},    {-30, 15, 0},  // the clock moved back
  };
  for (const Case& c : cases) {
    Utils::SetContestantProgressPerMinute(1, c.rate);
    At(c.minutes);
    EXPECT_EQ(Utils::GetContestantProgress(1), c.points) << c.minutes << " min at " << c.rate;
  }
}

TEST_F(BlitzBattleUtilsTest, TheBattleRunsForOneHourFromItsStart) {
  At(59.9);
  EXPECT_TRUE(Utils::GetEventStatus().first);
  EXPECT_FALSE(Utils::IsOver(kStart));
  At(60);
  EXPECT_FALSE(Utils::GetEventStatus().first);
  EXPECT_FALSE(Utils::IsOver(kStart));  // over only past the hour
  At(60.1);
  EXPECT_TRUE(Utils::IsOver(kStart));
  At(-10);  // back before the start: an hour and ten minutes still to run
  EXPECT_NEAR(Utils::GetEventStatus().second.TotalMinutes(), 70, 1e-6);
  Utils::BlitzBattleStartTime = engine::DateTime::MinValue;
  EXPECT_FALSE(Utils::GetEventStatus().first);  // never started
}

TEST_F(BlitzBattleUtilsTest, FourBotsAreDrawnInTiersAndThePlayerWinsTies) {
  // Tier draw and rate per bot: easy (0.1), medium (0.5), hard (0.9); the 0.4 edge is medium, so
  // a rate of 0 is lifted into the medium range. No pool: the bots stay unnamed, no name drawn.
  engine::Random::Script({0.1, 2.5, 0.5, 7.5, 0.9, 12.5, 0.4, 0.0});
  Utils::GenerateContestants(nullptr);
  EXPECT_EQ(Utils::GetContestantName(0), "*");
  EXPECT_NEAR(Utils::GetContestantProgressPerMinute(1), 2.5f, 1e-4);
  EXPECT_NEAR(Utils::GetContestantProgressPerMinute(2), 7.5f, 1e-4);
  EXPECT_NEAR(Utils::GetContestantProgressPerMinute(3), 12.5f, 1e-4);
  EXPECT_NEAR(Utils::GetContestantProgressPerMinute(4), 5.0f, 1e-4);
  EXPECT_FALSE(Utils::ProgressChanged());  // the first drawing shows no change

  At(60);
  Utils::SetPlayerProgress(750);  // hard bot: 750 too
  EXPECT_EQ(Utils::GetContestantProgress(3), 750);
  EXPECT_EQ(Utils::GetPlayerRank(), 0);
  EXPECT_EQ(Utils::GetContestantRank(3), 1);
  EXPECT_TRUE(Utils::ProgressChanged());
  Utils::UpdatePreviousProgresses();
  EXPECT_FALSE(Utils::ProgressChanged());
  Utils::SetPlayerProgress(749);
  EXPECT_EQ(Utils::GetPlayerRank(), 1);
  EXPECT_EQ(Utils::GetContestantRank(9), -1);
}

TEST_F(BlitzBattleUtilsTest, TheFirstPlaceBundleFollowsThePreGameBoostersSwitch) {
  EXPECT_EQ(Utils::GetRewards().Items.size(), 6u);
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  EXPECT_EQ(Utils::GetRewards().Items.size(), 8u);
  EXPECT_EQ(Utils::GetRewards().Type, CollectionBundleType::Chest);
}

}  // namespace

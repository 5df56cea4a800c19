#include <gtest/gtest.h>

#include <cmath>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "events/competitive/EpisodeRaceUtils.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/panels/competitive/EpisodeRaceManagerNew.h"
#include "level/LevelGoal.h"
#include "menu/SagaAutoplay.h"
#include "support/EngineTest.h"

using engine::Prefs;

namespace {

// The game from its first scene on a Monday morning, a blitz battle and an episode race already
// running, played by the saga bot: what the won levels leave reaches each contest.
class ContestsHeadlessTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    engine::Random::InitState(3);
    ABTestManager::GlobalConfig.MiniGame = false;  // every level on the board
    ABTestManager::BlitzBattleConfig.FeatureStartLevel = 1;
    ABTestManager::PiggyRaceConfig.FeatureStartLevel = 1;
    ABTestManager::EpisodeRaceConfig.RaceStartingLevel = 1;
    const engine::DateTime now{2026, 1, 12, 9, 0, 0, 0, engine::DateTimeKind::Local};
    engine::DeviceClock::SetLocalNow(now);
    Prefs::SetString("BlitzBattleStartTime", engine::PrefDate::ToText(now));
    Prefs::SetString("CurrentBlitzBattleDay", engine::PrefDate::ToText(now.Date()));
    Prefs::SetInt("CurrentBlitzBattleEnded", 0);
    Prefs::SetInt(EpisodeRaceUtils::kStarted, 1);
    Prefs::SetInt(EpisodeRaceUtils::kEnded, 0);
    Prefs::SetInt(EpisodeRaceUtils::kStartingLevel, 1);
    Prefs::SetInt(EpisodeRaceUtils::kLastDay, 12);
    Prefs::SetString(EpisodeRaceUtils::kStartingTime, engine::PrefDate::ToText(now));
    Prefs::SetString(EpisodeRaceUtils::kEndingTime, engine::PrefDate::ToText(now.AddHours(7)));
    for (int i = 1; i <= EpisodeRaceUtils::OPPONENTS_COUNT; ++i) EpisodeRaceUtils::SetFinishTime(i, 25200);
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
};

TEST_F(ContestsHeadlessTest, WonLevelsFeedTheBlitzBoardThePiggyRaceAndTheEpisodeRace) {
  int stars = 0;
  int loops = 0;
  SagaAutoplay::Result result = SagaAutoplay::Play(app(), 4, [&](const AutoplayReport& r) {
    if (r.result != "won") return;
    if (LevelGoal* goal = LevelGoal::Instance()) stars += goal->starsNumber;
    loops = Prefs::GetInt("DebugBlitzCollected");
  });
  ASSERT_FALSE(result.timedOut);
  ASSERT_EQ(result.wins, 4) << "the bot wins the first levels";
  StepSeconds(6);  // back in the menu, which takes the last win's points
  const int blitz = BlitzBattleUtils::GetPlayerProgress() + BlitzBattleUtils::GetAccumulatedProgress();
  EXPECT_GT(loops, 0) << "the bot closes loops";
  EXPECT_EQ(blitz, loops) << "every loop of a won level counts while the hour runs";
  EXPECT_GT(stars, 0);
  const float ranks = PiggyRaceUtils::GetPlayerProgress();
  // The report comes with the win, before the stars of the moves left have landed; those count too.
  EXPECT_GE(static_cast<int>(std::lround(ranks * 60)), stars) << "every star feeds the piggy race, joined or not";
  EXPECT_FLOAT_EQ(PiggyRaceUtils::GetPlayerAccumulatedProgress(), 0) << "the menu took what it had to show";
  ASSERT_NE(EpisodeRaceManagerNew::Instance(), nullptr);
  EXPECT_EQ(EpisodeRaceManagerNew::Instance()->Level, 4);
  EXPECT_NEAR(EpisodeRaceManagerNew::Instance()->PlayerProgress(), 4.f / 14, 1e-6);
}

}  // namespace

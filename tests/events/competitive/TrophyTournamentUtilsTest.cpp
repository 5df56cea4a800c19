#include "events/competitive/TrophyTournamentUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Random.h"
#include "events/competitive/PseudoPool.h"
#include "../EventStoreTest.h"

namespace {

using engine::DateTime;
using Utils = TrophyTournamentUtils;

DateTime Jan(int day, int hour, int minute = 0, int second = 0) {
  return DateTime{2026, 1, day, hour, minute, second, 0, engine::DateTimeKind::Local};
}
// The week of Monday 12 January 2026: its weekend starts Saturday 17 at 00:00.
const DateTime kSaturday = Jan(17, 0);

class TrophyTournamentUtilsTest : public EventStoreTest {
 protected:
  // A contest of the player from start to end with one bot of that rate and idle map.
  static void OneBot(DateTime start, DateTime end, float rate, const std::string& map) {
    Utils::TrophyTournamentStartDate = start;
    Utils::TrophyTournamentEndDate = end;
    Utils::SetContestantProgressPerHour(1, rate);
    engine::Prefs::SetString(std::string(Utils::kIdlingMap) + "1", map);
  }
};

TEST_F(TrophyTournamentUtilsTest, TheWeekHasTwoContestWindows) {
  struct Case {
    DateTime now;
    bool weekend;
    int index;
    DateTime start, end;
  };
  const Case cases[] = {
      {Jan(12, 0), false, 0, Jan(12, 0), Jan(14, 12)},          // Monday 00:00 opens the first
      {Jan(14, 11, 59, 59), false, 0, Jan(12, 0), Jan(14, 12)},  // just before Wednesday noon
      {Jan(14, 12), false, 1, Jan(14, 12), kSaturday},          // Wednesday noon opens the second
      {Jan(16, 23, 59, 59), false, 1, Jan(14, 12), kSaturday},
      {kSaturday, false, 1, Jan(14, 12), kSaturday},             // Saturday 00:00 is still a weekday instant
      {Jan(17, 12), true, -1, DateTime::MinValue, DateTime::MinValue},
  };
  for (const Case& c : cases) {
    const Utils::Window w = Utils::CurrentWindow(c.now, kSaturday, c.weekend);
    EXPECT_EQ(w.index, c.index) << c.now.ToString();
    EXPECT_EQ(w.start, c.start) << c.now.ToString();
    EXPECT_EQ(w.end, c.end) << c.now.ToString();
  }
  // The developer offset moves both bounds back.
  const Utils::Window moved = Utils::CurrentWindow(Jan(13, 10), kSaturday, false, 6);
  EXPECT_EQ(moved.start, Jan(11, 18));
  EXPECT_EQ(moved.end, Jan(14, 6));
}

TEST_F(TrophyTournamentUtilsTest, AJoinStartsAtMostADayBack) {
  struct Case {
    DateTime now, start, end;
  };
  const Case cases[] = {
      {Jan(12, 10), Jan(12, 0), Jan(14, 12)},   // Monday 10:00: the window's start
      {Jan(13, 15), Jan(12, 15), Jan(14, 12)},  // Tuesday 15:00: a day back
      {Jan(14, 11), Jan(13, 11), Jan(14, 12)},  // Wednesday 11:00: one hour to play
  };
  for (const Case& c : cases) {
    const Utils::Window join = Utils::JoinDates(Utils::CurrentWindow(c.now, kSaturday, false), c.now, 24);
    EXPECT_EQ(join.start, c.start) << c.now.ToString();
    EXPECT_EQ(join.end, c.end) << c.now.ToString();
  }
}

TEST_F(TrophyTournamentUtilsTest, BotsMoveOnlyWithinTheContestAndNeverLoseTrophies) {
  OneBot(Jan(12, 0), Jan(14, 12), 2.0f, "2-3-10.5-1-");
  struct Case {
    DateTime now;
    int trophies;
  };
  const Case cases[] = {
      {Jan(11, 20), 0},       // before the start: frozen at 0
      {Jan(12, 1), 2},        // 1 h playing
      {Jan(12, 3), 4},        // 2 h played, 1 h into the idle span: only its begun hour counts
      {Jan(12, 5), 4},        // the span is over: 2 h played
      {Jan(12, 10), 14},      // 7 h played
      {Jan(12, 11), 15},      // 10.5 h + half an hour of the second span
      {Jan(14, 12), 2 * (60 - 4)},
      {Jan(16, 12), 2 * (60 - 4)},  // after the end: frozen at the end
  };
  int previous = 0;
  for (const Case& c : cases) {
    engine::DeviceClock::SetLocalNow(c.now);
    const int now = Utils::GetContestantProgress(1);
    EXPECT_EQ(now, c.trophies) << c.now.ToString();
    EXPECT_GE(now, previous) << c.now.ToString();
    previous = now;
  }
}

TEST_F(TrophyTournamentUtilsTest, IdleMapsReadEitherSeparatorAndBadMapsCountNoIdleHours) {
  const std::pair<std::string, float> cases[] = {
      {"1,5-2,25-", 2.25f}, {"1.5-2.25-", 2.25f}, {"", 0}, {"3-", 0}, {"x-2-", 2}, {"1-2-30-", 2}};
  for (const auto& [map, idle] : cases) {
    engine::Prefs::SetString(std::string(Utils::kIdlingMap) + "2", map);
    EXPECT_FLOAT_EQ(Utils::GetIdlingHours(2, 50), idle) << map;
  }
  const std::pair<double, const char*> numbers[] = {{2.0, "2"}, {3.125, "3.12"}, {0.375, "0.38"}, {1.5, "1.5"},
                                                    {7.999, "8"}};
  for (const auto& [hours, text] : numbers) EXPECT_EQ(Utils::FormatHours(hours), text) << hours;
}

TEST_F(TrophyTournamentUtilsTest, GeneratedContestantsAreNamedOnceWithTieredRatesAndFullMaps) {
  PseudoPool pool;
  for (int i = 0; i < 60; ++i) pool._strings.push_back("Name" + std::to_string(i));
  engine::Prefs::SetInt(Utils::kAccumulatedProgress, 3);
  Utils::SetPlayerProgress(9);
  Utils::GenerateContestants(&pool);
  EXPECT_EQ(Utils::GetContestantName(0), "*");
  EXPECT_EQ(Utils::GetPlayerProgress(), 0);
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 3);  // a pending win is the join's to keep
  std::set<std::string> names;
  for (int i = 1; i < Utils::CONTESTANTS_COUNT; ++i) {
    names.insert(Utils::GetContestantName(i));
    const float rate = Utils::GetContestantProgressPerHour(i);
    EXPECT_GE(rate, 0.f);
    EXPECT_LE(rate, 3.f);
    const std::string map = engine::Prefs::GetString(std::string(Utils::kIdlingMap) + std::to_string(i));
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(map.back(), '-');
    // The spans reach 60 hours.
    EXPECT_GE(Utils::GetIdlingHours(i, 1000), 1.f) << map;
  }
  EXPECT_EQ(names.size(), 49u);
}

TEST_F(TrophyTournamentUtilsTest, TheRewardTablesHoldSixGiftsEach) {
  for (bool preBoosters : {false, true}) {
    ABTestManager::GlobalConfig2.PreBoostersv2 = preBoosters;
    const auto& table = Utils::GetRewards();
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(&table, preBoosters ? &Utils::RewardsPreGameBoosters() : &Utils::Rewards());
    const int skins[] = {0, 1, 2, 2, 3, 3};
    for (size_t r = 0; r < table.size(); ++r) {
      EXPECT_EQ(table[r].Type, CollectionBundleType::Gift);
      EXPECT_EQ(table[r].BundleSkinIndex, skins[r]) << r;
    }
    EXPECT_EQ(table[0].Items[0].RewardValue, 150);
    EXPECT_EQ(table[0].Items.size(), preBoosters ? 8u : 6u);
  }
}

}  // namespace

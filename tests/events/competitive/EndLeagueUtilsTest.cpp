/*
 * Checks a weekly league against simulated rivals: when it ends, how many crowns a rival has at a
 * given time, and how the table, the rewards and the timer text come out. Rivals aren't stored
 * with a running score. Their name, gain rate and head start lie in the preferences, and the
 * crowns are computed from these and the times passed in, so the tests need not move the clock.
 */
#include "events/competitive/EndLeagueUtils.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/time/PrefDate.h"
#include "events/EventStoreTest.h"
#include "events/competitive/PseudoPool.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Prefs;
using Utils = EndLeagueUtils;

// Fixes the month to January 2026 and the kind to local time, so cases need only the day and the
// time.
DateTime Local(int day, int hour, int minute) { return DateTime{2026, 1, day, hour, minute, 0, 0, DateTimeKind::Local}; }

class EndLeagueUtilsTest : public EventStoreTest {};

// The end is the next Friday at 18:00 strictly after entry. Entering on the 16th at 17:59 leaves
// one minute, while 18:00 sharp already belongs to the week ending on the 23rd.
TEST_F(EndLeagueUtilsTest, TheLeagueEndsOnAFridayAt18) {
  // January 2026: the 9th and the 16th are Fridays.
  struct Case {
    DateTime entered, end;
  };
  const Case cases[] = {
      {Local(10, 12, 0), Local(16, 18, 0)},   // Saturday: six days on
      {Local(11, 9, 0), Local(16, 18, 0)},    // Sunday
      {Local(12, 23, 59), Local(16, 18, 0)},  // Monday
      {Local(13, 0, 0), Local(16, 18, 0)},    // Tuesday
      {Local(14, 18, 30), Local(16, 18, 0)},  // Wednesday
      {Local(15, 20, 0), Local(16, 18, 0)},   // Thursday
      {Local(16, 17, 59), Local(16, 18, 0)},  // Friday 17:59: one minute
      {Local(16, 18, 0), Local(23, 18, 0)},   // Friday 18:00: seven days
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetLeagueEndTime(c.entered), c.end) << engine::PrefDate::ToText(c.entered);
  }
}

TEST_F(EndLeagueUtilsTest, RivalsGrowFromTheirHeadStartWithTheClockAndStopAtTheEnd) {
  PseudoPool pool;
  // Five names serve a larger number of rivals, so the test asks only that a name isn't empty, not
  // that it is unique.
  pool._strings = {"Mira", "Tobin", "Ezra", "Lumi", "Kasper"};
  Utils::CreateCompetetors(&pool, 0.001f, 0.002f);
  std::set<int> heads;
  for (int i = 0; i < Utils::kRivals; ++i) {
    const std::string name = Prefs::GetString(Utils::ConstantPlayerName + std::to_string(i));
    EXPECT_FALSE(name.empty()) << i;
    const float rate = Prefs::GetFloat(Utils::ConstantPlayerGainRate + std::to_string(i));
    EXPECT_GE(rate, 0.001f);
    EXPECT_LE(rate, 0.002f);
    const int head = Prefs::GetInt(Utils::ConstantPlayerInitalCrown + std::to_string(i));
    EXPECT_GE(head, 0);
    EXPECT_LE(head, 5);
    heads.insert(head);
  }
  // More than one value among the head starts shows they are drawn per rival and not once for all.
  EXPECT_GT(heads.size(), 1u);
  // Rival 0 gets known figures, because the drawn ones would allow only a range to be checked.
  Prefs::SetFloat(Utils::ConstantPlayerGainRate + std::string("0"), 0.001f);
  Prefs::SetInt(Utils::ConstantPlayerInitalCrown + std::string("0"), 3);
  const DateTime start = Local(10, 12, 0), end = Local(16, 18, 0);
  EXPECT_EQ(Utils::RivalCrowns(0, start, end, start), 3);
  // The rate is in crowns per second: ten hours are 36000 seconds, times 0.001 gives 36.
  EXPECT_EQ(Utils::RivalCrowns(0, start, end, start.AddHours(10)), 3 + 36);
  EXPECT_EQ(Utils::RivalCrowns(0, start, end, end.AddDays(3)), Utils::RivalCrowns(0, start, end, end)) << "frozen";
  // An hour before the start gives -3.6, which is cut toward zero to -3; rounding down would end
  // at -1 instead of 0.
  EXPECT_EQ(Utils::RivalCrowns(0, start, end, start.AddHours(-1)), 3 - 3) << "a clock put back, not repaired";
}

TEST_F(EndLeagueUtilsTest, TheRankingByCrownsAndTheRewardByRank) {
  for (int i = 0; i < Utils::kRivals; ++i) {
    // A rate of 0 keeps rivals at their head start, so the rankings below don't depend on the time
    // given.
    Prefs::SetFloat(Utils::ConstantPlayerGainRate + std::to_string(i), 0);
    Prefs::SetInt(Utils::ConstantPlayerInitalCrown + std::to_string(i), i);  // 0 to 18 crowns
  }
  const DateTime start = Local(10, 12, 0), end = Local(16, 18, 0);
  const auto rows = Utils::Ranking(16, start, end, start.AddHours(1));
  ASSERT_EQ(rows.size(), 20u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
  EXPECT_EQ(rows[0].crowns, 18);
  const int rank = Utils::PlayerRank(rows);
  // Rivals with 18 and 17 crowns are ahead, and one has 16 like the player. The order within that
  // tie is left open, so both places pass.
  EXPECT_TRUE(rank == 3 || rank == 4) << "beside the rival with as many crowns";
  EXPECT_EQ(Utils::PlayerRank(Utils::Ranking(30, start, end, end)), 1);
  EXPECT_EQ(Utils::PlayerRank(Utils::Ranking(-1, start, end, end)), 20);
  // The first three ranks have their own reward; 4 and 20 show the flat amount for the rest of the
  // table.
  const std::pair<int, int> rewards[] = {{1, 200}, {2, 100}, {3, 50}, {4, 5}, {20, 5}};
  for (auto [r, coins] : rewards) EXPECT_EQ(Utils::RankReward(r), coins) << r;
  // Two neighbouring units are shown, chosen by the size of the span: 79 hours become 3 days and 7
  // hours, and 9 seconds still carry their zero minutes. A span of zero gives the word instead.
  EXPECT_EQ(Utils::TimerText(engine::TimeSpan::FromHours(3 * 24 + 7)), "03d 07h");
  EXPECT_EQ(Utils::TimerText(engine::TimeSpan::FromSeconds(9)), "00m 09s");
  EXPECT_EQ(Utils::TimerText(engine::TimeSpan::FromMinutes(125)), "02h 05m");
  EXPECT_EQ(Utils::TimerText(engine::TimeSpan{}), "Finished");
}

}  // namespace

#include "data/TimeManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/EuropeanDstTimeZone.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "engine/time/PrefDate.h"
#include "engine/time/UsDstTimeZone.h"
#include "support/EngineTest.h"

using engine::DateTime;
using engine::DeviceClock;
using engine::Prefs;
using engine::TimeSpan;

namespace {

// 2026-01-05 is a Monday; its week's Saturday is 2026-01-10.
DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local);
}

const TimeSpan kTick(1);

class TimeManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
  }

  static void At(DateTime local) { DeviceClock::SetLocalNow(local); }

  // A start of the game at `local`: a fresh manager runs its creation steps.
  TimeManager* StartAt(DateTime local) {
    At(local);
    if (TimeManager* old = TimeManager::Instance()) engine::Objects::DestroyImmediate(old->gameObject());
    return engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  }

  static void StoreDate(const char* key, DateTime local) { Prefs::SetString(key, engine::PrefDate::ToText(local)); }
  static int Flag(const char* key) { return Prefs::GetInt(key, -1); }
};

// --- weekly window ---

TEST_F(TimeManagerTest, WeekendTableForEveryWeekday) {
  struct Case {
    DateTime now;
    bool plain;       // IsWeekend(0, 0)
    bool dayBefore;   // IsWeekend(1, 0)
    bool twoAfter;    // IsWeekend(0, 2)
    bool newIndex;    // TryUpdateWeekendIndex(2)
    double hoursToEnd;    // GetTimeToWeekendEnd(0)
    double hoursToStart;  // GetTimeToWeekendStart(0)
  };
  const Case cases[] = {
      {Local(2026, 1, 5, 12), false, false, true, false, 156, 108},   // Monday: last window still on
      {Local(2026, 1, 6, 12), false, false, true, false, 132, 84},     // Tuesday
      {Local(2026, 1, 7, 12), false, false, false, true, 108, 60},     // Wednesday
      {Local(2026, 1, 8, 12), false, false, false, true, 84, 36},     // Thursday
      {Local(2026, 1, 9, 12), false, true, false, true, 60, 12},      // Friday
      {Local(2026, 1, 10, 12), true, true, true, true, 36, -12},      // Saturday
      {Local(2026, 1, 11, 12), true, true, true, true, 12, -36},      // Sunday
  };
  TimeManager* tm = StartAt(Local(2026, 1, 5));
  for (const Case& c : cases) {
    At(c.now);
    tm->RefreshWeekendDates();
    SCOPED_TRACE(c.now.ToString());
    EXPECT_EQ(tm->GetWeekendStartDate(), Local(2026, 1, 10));
    EXPECT_EQ(tm->IsWeekend(0, 0), c.plain);
    EXPECT_EQ(tm->IsWeekend(1, 0), c.dayBefore);
    EXPECT_EQ(tm->IsWeekend(0, 2), c.twoAfter);
    EXPECT_EQ(tm->TryUpdateWeekendIndex(2), c.newIndex);
    EXPECT_DOUBLE_EQ(tm->GetTimeToWeekendEnd(0).TotalHours(), c.hoursToEnd);
    EXPECT_DOUBLE_EQ(tm->GetTimeToWeekendStart(0).TotalHours(), c.hoursToStart);
  }
}

TEST_F(TimeManagerTest, RefreshGivesTheSaturdayOfTheMondayBasedWeek) {
  struct Case {
    DateTime now;
    DateTime saturday;
  };
  const Case cases[] = {
      {Local(2026, 1, 12, 0), Local(2026, 1, 17)},       // Monday 00:00: five days ahead
      {Local(2026, 1, 16, 23, 59, 59), Local(2026, 1, 17)},
      {Local(2026, 1, 17, 0), Local(2026, 1, 17)},       // Saturday: today
      {Local(2026, 1, 18, 23, 59, 59), Local(2026, 1, 17)},  // Sunday: yesterday
      {Local(2026, 12, 31, 12), Local(2027, 1, 2)},      // Thursday before the new year
      {Local(2027, 1, 3, 12), Local(2027, 1, 2)},        // Sunday after it
      {Local(2028, 2, 28, 12), Local(2028, 3, 4)},       // Monday before a leap day
  };
  TimeManager* tm = StartAt(Local(2026, 1, 12));
  for (const Case& c : cases) {
    At(c.now);
    tm->RefreshWeekendDates();
    EXPECT_EQ(tm->WeekendStartDate, c.saturday) << c.now.ToString();
  }
}

TEST_F(TimeManagerTest, WindowEdgesAreStrict) {
  TimeManager* tm = StartAt(Local(2026, 1, 10));
  tm->RefreshWeekendDates();
  struct Case {
    DateTime now;
    float before, after;
    bool expected;
  };
  const DateTime saturday = Local(2026, 1, 10);
  const Case cases[] = {
      {saturday, 0, 0, false},
      {saturday + kTick, 0, 0, true},
      {Local(2026, 1, 12) - kTick, 0, 0, true},
      {Local(2026, 1, 12), 0, 0, false},
      // Half a day before: from Friday noon.
      {Local(2026, 1, 9, 12), 0.5f, 0, false},
      {Local(2026, 1, 9, 12) + kTick, 0.5f, 0, true},
      // Negative padding before moves the start later; after <= 0 always ends on Monday 00:00.
      {Local(2026, 1, 10, 23), -1, 0, false},
      {Local(2026, 1, 11) + kTick, -1, 0, true},
      {Local(2026, 1, 11, 12), 0, -3, true},
      {Local(2026, 1, 12) - kTick, 0, -3, true},
      // Half a day after: until Monday noon.
      {Local(2026, 1, 12, 12) - kTick, 0, 0.5f, true},
  };
  for (const Case& c : cases) {
    At(c.now);
    EXPECT_EQ(tm->IsWeekend(c.before, c.after), c.expected) << c.now.ToString() << " " << c.before << " " << c.after;
  }
}

// With days after the weekend, the week after keeps last week's window until it ends.
TEST_F(TimeManagerTest, PaddingAfterCarriesLastWindowIntoTheNextWeek) {
  TimeManager* tm = StartAt(Local(2026, 1, 12, 9));
  struct Case {
    DateTime now;
    float before, after;
    bool weekend;
    bool newIndex;
    double hoursToEnd;
  };
  const Case cases[] = {
      // Monday and Tuesday after the weekend of the 10th, two days after.
      {Local(2026, 1, 12, 9), 0, 2, true, false, 39},
      {Local(2026, 1, 13, 23), 0, 2, true, false, 1},
      {Local(2026, 1, 14) - kTick, 0, 2, true, false, 1e-7 / 3600},
      {Local(2026, 1, 14), 0, 2, false, false, 7 * 24},
      {Local(2026, 1, 14) + kTick, 0, 2, false, true, 7 * 24 - 1e-7 / 3600},
      // Half a day after: last week's window runs until Monday noon.
      {Local(2026, 1, 12, 11), 0, 0.5f, true, false, 1},
      {Local(2026, 1, 12, 12), 0, 0.5f, false, false, 7 * 24},
      // A padding before applies to the carried window too (it started on the 8th here).
      {Local(2026, 1, 13), 2, 2, true, false, 24},
  };
  for (const Case& c : cases) {
    At(c.now);
    tm->RefreshWeekendDates();
    SCOPED_TRACE(c.now.ToString() + " after " + std::to_string(c.after));
    EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 17));
    EXPECT_EQ(tm->IsWeekend(c.before, c.after), c.weekend);
    EXPECT_EQ(tm->TryUpdateWeekendIndex(c.after), c.newIndex);
    EXPECT_NEAR(tm->GetTimeToWeekendEnd(c.after).TotalHours(), c.hoursToEnd, 1e-9);
  }
}

TEST_F(TimeManagerTest, WeekIndexCountsFromTheMondayBeforeTheFirstWeekend) {
  // First refresh on Wednesday the 7th: the first weekend start is the 10th, week 0 starts the 5th.
  TimeManager* tm = StartAt(Local(2026, 1, 7, 15));
  tm->RefreshWeekendDates();
  ASSERT_EQ(tm->FirstWeekendTime, Local(2026, 1, 10));
  struct Case {
    DateTime now;
    int week;
  };
  const Case cases[] = {
      {Local(2026, 1, 5), 0},
      {Local(2026, 1, 11, 23, 59), 0},
      {Local(2026, 1, 12), 1},
      {Local(2026, 1, 18, 23, 59), 1},
      {Local(2026, 1, 19), 2},
      {Local(2026, 12, 28) - TimeSpan(0, 0, 1, 0), 50},  // year boundary
      {Local(2026, 12, 28), 51},
      {Local(2027, 1, 3, 23), 51},
      {Local(2027, 1, 4), 52},
      // Before week 0 the days are negative and the division truncates toward zero.
      {Local(2026, 1, 4, 12), 0},
      {Local(2025, 12, 30, 12), 0},
      {Local(2025, 12, 29, 12), -1},
      // The day count is single precision: 84 days less 100 ms already reads as 84.
      {Local(2026, 3, 30) - TimeSpan::FromMilliseconds(100), 12},
  };
  for (const Case& c : cases) {
    At(c.now);
    EXPECT_EQ(tm->GetCurrentWeekIndex(), c.week) << c.now.ToString();
  }
}

TEST_F(TimeManagerTest, FirstWeekendTimeIsWrittenOnceAndSurvivesRestarts) {
  TimeManager* tm = StartAt(Local(2026, 1, 7));
  EXPECT_FALSE(Prefs::HasKey("FirstWeekendTime"));  // creation does not compute the weekend
  tm->RefreshWeekendDates();
  EXPECT_EQ(Prefs::GetString("FirstWeekendTime"), engine::PrefDate::ToText(Local(2026, 1, 10)));
  At(Local(2026, 2, 3));
  tm->RefreshWeekendDates();
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 2, 7));
  EXPECT_EQ(tm->FirstWeekendTime, Local(2026, 1, 10));

  Restart();
  DeviceClock::SetLocalNow(Local(2026, 2, 18));
  tm = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  tm->RefreshWeekendDates();
  EXPECT_EQ(tm->FirstWeekendTime, Local(2026, 1, 10));
  EXPECT_EQ(tm->GetCurrentWeekIndex(), 6);
}

// The weekend of 28-29 March 2026 moves Paris clocks forward; the window follows the wall clock.
TEST_F(TimeManagerTest, DaylightSavingWeekendFollowsTheWallClock) {
  DeviceClock::SetTimeZone(std::make_shared<engine::EuropeanDstTimeZone>(60));
  TimeManager* tm = StartAt(Local(2026, 1, 7));
  tm->RefreshWeekendDates();  // first weekend in winter time
  struct Case {
    DateTime now;
    bool weekend;
    double hoursToEnd;
  };
  const Case cases[] = {
      {Local(2026, 3, 28), false, 48},
      {Local(2026, 3, 28, 12), true, 36},      // 35 real hours, 36 on the wall clock
      {Local(2026, 3, 29, 1, 30), true, 22.5},
      {Local(2026, 3, 29, 3, 30), true, 20.5},  // just after the change
      {Local(2026, 3, 30) - kTick, true, 1e-7 / 3600},
      {Local(2026, 3, 30), false, 120 + 48},
  };
  for (const Case& c : cases) {
    At(c.now);
    tm->RefreshWeekendDates();
    SCOPED_TRACE(c.now.ToString());
    EXPECT_EQ(tm->WeekendStartDate, c.now < Local(2026, 3, 30) ? Local(2026, 3, 28) : Local(2026, 4, 4));
    EXPECT_EQ(tm->IsWeekend(0, 0), c.weekend);
    EXPECT_NEAR(tm->GetTimeToWeekendEnd(0).TotalHours(), c.hoursToEnd, 1e-9);
  }
  // Week 12 starts at Monday 00:00 summer time, an hour before 84 real days have passed.
  At(Local(2026, 3, 29, 23, 59));
  EXPECT_EQ(tm->GetCurrentWeekIndex(), 11);
  At(Local(2026, 3, 30));
  EXPECT_EQ(tm->GetCurrentWeekIndex(), 12);
}

TEST_F(TimeManagerTest, UsFallBackWeekendEndsOnMondayMidnight) {
  DeviceClock::SetTimeZone(std::make_shared<engine::UsDstTimeZone>(-300));
  TimeManager* tm = StartAt(Local(2026, 10, 31, 12));  // clocks go back on Sunday 1 November
  tm->RefreshWeekendDates();
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 10, 31));
  EXPECT_DOUBLE_EQ(tm->GetTimeToWeekendEnd(0).TotalHours(), 36);
  At(Local(2026, 11, 2) - kTick);
  EXPECT_TRUE(tm->IsWeekend(0, 0));
  At(Local(2026, 11, 2));
  EXPECT_FALSE(tm->IsWeekend(0, 0));
}

TEST_F(TimeManagerTest, LatestDateTakesTheLaterOne) {
  EXPECT_EQ(TimeManager::LatestDate(Local(2026, 1, 2), Local(2026, 1, 1)), Local(2026, 1, 2));
  EXPECT_EQ(TimeManager::LatestDate(Local(2026, 1, 1), Local(2026, 1, 2)), Local(2026, 1, 2));
  EXPECT_EQ(TimeManager::LatestDate(Local(2026, 1, 1), Local(2026, 1, 1)), Local(2026, 1, 1));
}

// --- away time and daily login ---

TEST_F(TimeManagerTest, FirstRunRaisesNoDailyLoginFlags) {
  TimeManager* tm = StartAt(Local(2026, 1, 5, 12));
  EXPECT_EQ(tm->AwayDays, 0);
  EXPECT_EQ(tm->AwayRewards, 0);
  for (const char* key : {"AwayExtraMoves", "SavedRewardLastDate", "AwayRewards", "NewDayLeaderboard",
                          "NewDayLeaderboard5", "RewardForNextDay", "AwayTime"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  tm->SaveCurrentTime();  // the menu opens
  EXPECT_EQ(Prefs::GetString("AwayTime"), engine::PrefDate::ToText(Local(2026, 1, 5, 12)));
}

TEST_F(TimeManagerTest, AwayDaysTable) {
  struct Case {
    DateTime left;
    DateTime back;
    int awayDays;
    bool extraMoves;
    const char* zone;  // "" fixed UTC, "EU" Paris, "US" New York
  };
  const Case cases[] = {
      {Local(2026, 1, 5, 23, 30), Local(2026, 1, 6, 0, 30), 0, false, ""},  // across midnight
      {Local(2026, 1, 5, 12), Local(2026, 1, 6, 11, 59), 0, false, ""},
      {Local(2026, 1, 5, 12), Local(2026, 1, 6, 12), 1, false, ""},
      {Local(2026, 1, 5, 12), Local(2026, 1, 8, 11), 2, false, ""},  // 2 days 23 hours
      {Local(2026, 1, 5, 12), Local(2026, 1, 8, 12), 3, true, ""},
      {Local(2026, 1, 5, 12), Local(2026, 2, 5, 12), 31, true, ""},
      {Local(2026, 1, 5, 12), Local(2026, 1, 4, 12), -1, false, ""},  // clock set back
      // Spring forward: 2 days 23.5 real hours, 3 days 0.5 hours on the wall clock.
      {Local(2026, 3, 27, 12), Local(2026, 3, 30, 12, 30), 3, true, "EU"},
      // Fall back: 3 days 0.5 real hours, 2 days 23.5 hours on the wall clock.
      {Local(2026, 10, 23, 12, 30), Local(2026, 10, 26, 12), 2, false, "EU"},
      {Local(2026, 10, 30, 12, 30), Local(2026, 11, 2, 12), 2, false, "US"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left.ToString() + " -> " + c.back.ToString());
    Prefs::DeleteAll();
    if (std::string(c.zone) == "EU") DeviceClock::SetTimeZone(std::make_shared<engine::EuropeanDstTimeZone>(60));
    if (std::string(c.zone) == "US") DeviceClock::SetTimeZone(std::make_shared<engine::UsDstTimeZone>(-300));
    if (std::string(c.zone).empty()) DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
    StartAt(c.left)->SaveCurrentTime();
    TimeManager* tm = StartAt(c.back);
    EXPECT_EQ(tm->AwayDays, c.awayDays);
    EXPECT_EQ(Flag("AwayExtraMoves"), c.extraMoves ? 1 : -1);
  }
}

TEST_F(TimeManagerTest, DailyLoginAcrossStarts) {
  StartAt(Local(2026, 1, 5, 9))->SaveCurrentTime();  // first run

  // Second start the same day: the day is recorded, nothing is raised.
  TimeManager* tm = StartAt(Local(2026, 1, 5, 18));
  EXPECT_EQ(Prefs::GetString("SavedRewardLastDate"), "1/5/2026 12:00:00 AM");
  EXPECT_EQ(Flag("AwayRewards"), 0);
  EXPECT_EQ(Flag("NewDayLeaderboard"), -1);
  EXPECT_EQ(tm->AwayRewards, 0);

  // Later that day: still nothing.
  tm = StartAt(Local(2026, 1, 5, 23, 59));
  EXPECT_EQ(Flag("NewDayLeaderboard"), -1);
  EXPECT_EQ(tm->AwayRewards, 0);

  // Past midnight: a new day, counted once.
  tm = StartAt(Local(2026, 1, 6, 0, 1));
  EXPECT_EQ(tm->AwayDays, 0);
  EXPECT_EQ(tm->AwayRewards, 1);
  EXPECT_EQ(Flag("AwayRewards"), 1);
  EXPECT_EQ(Prefs::GetString("SavedRewardLastDate"), "1/6/2026 12:00:00 AM");
  for (const char* key : {"NewDayLeaderboard", "NewDayLeaderboard5", "RewardForNextDay"}) EXPECT_EQ(Flag(key), 1) << key;

  // Readers consume the flags; ten days later the counter still grows by exactly one.
  for (const char* key : {"NewDayLeaderboard", "NewDayLeaderboard5", "RewardForNextDay"}) Prefs::SetInt(key, 0);
  tm = StartAt(Local(2026, 1, 16, 8));
  EXPECT_EQ(tm->AwayDays, 10);
  EXPECT_EQ(tm->AwayRewards, 2);
  EXPECT_EQ(Flag("RewardForNextDay"), 1);
  EXPECT_EQ(Flag("AwayExtraMoves"), 1);
}

TEST_F(TimeManagerTest, DailyLoginStateSurvivesARestartOfTheGame) {
  StartAt(Local(2026, 1, 5, 9))->SaveCurrentTime();
  Restart();
  DeviceClock::SetLocalNow(Local(2026, 1, 6, 9));
  TimeManager* tm = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  EXPECT_EQ(tm->AwayDays, 1);
  EXPECT_EQ(tm->AwayRewards, 0);  // the first day seen is only recorded
  EXPECT_EQ(Prefs::GetString("SavedRewardLastDate"), "1/6/2026 12:00:00 AM");
}

TEST_F(TimeManagerTest, UnreadableAwayTimeCountsAsNoVisit) {
  Prefs::SetString("AwayTime", "yesterday");
  TimeManager* tm = StartAt(Local(2026, 1, 5, 12));
  EXPECT_EQ(tm->AwayDays, 0);
  EXPECT_FALSE(Prefs::HasKey("SavedRewardLastDate"));
  EXPECT_TRUE(engine::Log::Contains("\"AwayTime\" holds no date"));
}

TEST_F(TimeManagerTest, RestingBonusNeedsMoreThanTwoDays) {
  TimeManager* tm = StartAt(Local(2026, 1, 5));
  tm->AwayDays = 2;
  tm->RestingBonus();
  EXPECT_FALSE(Prefs::HasKey("AwayExtraMoves"));
  tm->AwayDays = 3;
  tm->RestingBonus();
  EXPECT_EQ(Flag("AwayExtraMoves"), 1);
}

// --- developer mode ---

TEST_F(TimeManagerTest, CreationReadsOrSeedsTheDeveloperEntries) {
  TimeManager* tm = StartAt(Local(2026, 1, 5));
  EXPECT_FALSE(tm->IsWeekendDebug);
  EXPECT_EQ(tm->DebugWeekendStartDate, DateTime::MinValue);
  EXPECT_EQ(Prefs::GetString("DebugWeekendStartDate"), engine::PrefDate::ToText(DateTime::MinValue));
  EXPECT_FALSE(Prefs::HasKey("IsWeekendDebug"));

  Prefs::SetInt("IsWeekendDebug", 1);
  StoreDate("DebugWeekendStartDate", Local(2026, 1, 7, 6));
  tm = StartAt(Local(2026, 1, 5));
  EXPECT_TRUE(tm->GetWeekendDebug());
  EXPECT_EQ(tm->GetDebugWeekendStartDate(), Local(2026, 1, 7, 6));
  tm->RefreshWeekendDates();
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 7, 6));
}

TEST_F(TimeManagerTest, DeveloperWeekendControls) {
  TimeManager* tm = StartAt(Local(2026, 1, 7, 12));  // Wednesday
  tm->RefreshWeekendDates();
  tm->UpdateDebugTimeText();
  EXPECT_EQ(tm->DebugTimeText, "/");

  tm->DebugStartWeekend(" +3 ");  // the weekend began 3 hours ago
  EXPECT_TRUE(tm->IsWeekendDebug);
  EXPECT_EQ(Flag("IsWeekendDebug"), 1);
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 7, 9));
  EXPECT_TRUE(tm->IsWeekend(0, 0));
  EXPECT_EQ(tm->DebugTimeText, "Weekend + 3h");
  EXPECT_EQ(tm->FirstWeekendTime, Local(2026, 1, 10));  // never moved by the developer mode

  tm->DebugEndWeekend("4");  // the weekend's end: start = now + 5 days - 4 hours
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 12, 8));
  EXPECT_EQ(tm->DebugTimeText, "Weekend - 116h");
  tm->DebugEndWeekend("-2");  // start = now - 2 days + 2 hours
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 5, 14));

  tm->DebugResetWeekendDate();
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 12, 12));
  EXPECT_EQ(Prefs::GetString("DebugWeekendStartDate"), engine::PrefDate::ToText(Local(2026, 1, 12, 12)));

  tm->SetWeekendDebug(false);
  EXPECT_EQ(Flag("IsWeekendDebug"), 0);
  tm->RefreshWeekendDates();
  EXPECT_EQ(tm->WeekendStartDate, Local(2026, 1, 10));
  tm->UpdateDebugTimeText();
  EXPECT_EQ(tm->DebugTimeText, "/");
}

TEST_F(TimeManagerTest, DeveloperHoursThatAreNoNumberDoNothing) {
  TimeManager* tm = StartAt(Local(2026, 1, 7, 12));
  for (const char* text : {"", " ", "abc", "3h", "3 3", "1.5", "--3", "99999999999"}) {
    tm->DebugStartWeekend(text);
    tm->DebugEndWeekend(text);
  }
  EXPECT_FALSE(tm->IsWeekendDebug);
  EXPECT_EQ(tm->DebugWeekendStartDate, DateTime::MinValue);
  EXPECT_TRUE(engine::Log::Contains("is not a whole number of hours"));
}

// Halves of an hour round to even in the label.
TEST_F(TimeManagerTest, DebugLabelRoundsHalfHoursToEven) {
  TimeManager* tm = StartAt(Local(2026, 1, 7, 12));
  tm->SetWeekendDebug(true);
  struct Case {
    TimeSpan ahead;
    const char* text;
  };
  const Case cases[] = {{TimeSpan(0, 2, 30, 0), "Weekend - 2h"},
                        {TimeSpan(0, 3, 30, 0), "Weekend - 4h"},
                        {TimeSpan(0, 0, 29, 0), "Weekend + 0h"},
                        {-TimeSpan(0, 1, 30, 0), "Weekend + 2h"}};
  for (const Case& c : cases) {
    tm->SetDebugWeekendStartDate(DeviceClock::Now() + c.ahead);
    tm->RefreshWeekendDates();
    tm->UpdateDebugTimeText();
    EXPECT_EQ(tm->DebugTimeText, c.text);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/EuropeanDstTimeZone.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/pass/WinStreakEvent.h"
#include "level/StreakManager.h"
#include "menu/MenuFixture.h"
#include "menu/MenuManager.h"

namespace {

using engine::DateTime;
using engine::DeviceClock;
using engine::TimeSpan;

// 2026-01-09 is a Friday, the 10th a Saturday, the 12th a Monday.
DateTime Local(int day, int hour, int minute = 0, int second = 0, int month = 1) {
  return DateTime(2026, month, day, hour, minute, second, 0, engine::DateTimeKind::Local);
}

// The real menu of a player past the streak's start level, with only the banner among the
// events, on a settable device date.
class WinStreakEventTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEventsTable::Install();
    static std::vector<MenuEvents::Row> rows;
    rows.clear();
    for (const MenuEvents::Row& row : MenuEvents::Table()) {
      if (std::string(row.name) == "WinStreakEvent") rows.push_back(row);
    }
    MenuEvents::SetTable(rows);
    SetLevel(ABTestManager::DotsConfig.WinStreakStart);
    game().Save();
    StoreLives(5);
  }
  void SetLevel(int level) {
    game().Level = level;
    engine::Prefs::SetInt(MenuManager::kLevelSafe, level);
  }
  void OpenMenuAt(DateTime local) {
    DeviceClock::SetLocalNow(local);
    OpenMenu();
    Step();
  }
  static WinStreakEvent* Banner() { return WinStreakEvent::Instance(); }
  static std::string Timer() { return Banner() && Banner()->TimerText ? Banner()->TimerText->PlainText() : "<none>"; }
};

TEST(WinStreakEventTimer, TextForms) {
  struct Case {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {TimeSpan::FromDays(2), "02d 00h"},
      {TimeSpan::FromHours(36) + TimeSpan::FromMinutes(59), "01d 12h"},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(5), "23h 05m"},
      {TimeSpan::FromHours(1), "01h 00m"},
      {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(9), "59m 09s"},
      {TimeSpan::FromSeconds(1), "00m 01s"},
      {TimeSpan(0), "00m 00s"},
      {TimeSpan::FromMinutes(-3), "00m 00s"},  // a clock moved past the end reads as over, not as "-3m"
      {TimeSpan::FromDays(12), "12d 00h"},
  };
  for (const Case& c : cases) EXPECT_EQ(WinStreakEvent::TimerTextFor(c.left), c.text) << c.text;
}

TEST(WinStreakEventTimer, EndIsTheComingMondayMidnight) {
  struct Case {
    DateTime now;
    DateTime end;
  } cases[] = {
      {Local(10, 0), Local(12, 0)},          // Saturday 00:00: two days
      {Local(10, 15, 30), Local(12, 0)},     // Saturday afternoon
      {Local(11, 23, 59, 59), Local(12, 0)}, // Sunday's last second
      {Local(12, 0), Local(12, 0)},          // Monday 00:00: that day's, already reached
      {Local(12, 8), Local(12, 0)},          // Monday morning: past
      {Local(9, 23, 59, 59), Local(12, 0)},  // Friday
      {Local(7, 12), Local(12, 0)},          // Wednesday
      {Local(13, 0), Local(19, 0)},          // Tuesday: the next week's Monday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WinStreakEvent::EndDateFor(c.now), c.end) << c.now.ToString();
  }
}

TEST_F(WinStreakEventTest, ShownOnlyOnTheWeekendFromSaturdayToMondayMidnight) {
  struct Case {
    DateTime now;
    bool shown;
    const char* timer;
  } cases[] = {
      {Local(9, 23, 59, 59), false, ""},
      {Local(10, 0), true, "01d 23h"},  // the menu's first frames have passed: just under two days
      {Local(10, 18, 30), true, "01d 05h"},
      {Local(11, 0), true, "23h 59m"},
      {Local(11, 22, 59), true, "01h 00m"},
      {Local(11, 23, 59, 58), true, "00m 01s"},
      {Local(12, 0), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    OpenMenuAt(c.now);
    ASSERT_EQ(Banner() != nullptr, c.shown);
    if (c.shown) {
      EXPECT_EQ(Timer(), c.timer);
    }
    EXPECT_EQ(engine::Objects::Find(WinStreakEvent::kBanner) != nullptr, c.shown) << "the whole banner goes";
  }
}

TEST_F(WinStreakEventTest, GatesOfTheBanner) {
  struct Case {
    const char* name;
    DateTime now;
    int level;
    bool feature, allDays, forced;
    bool shown;
  } cases[] = {
      {"weekend, at the start level", Local(10, 12), 108, true, false, false, true},
      {"one level short", Local(10, 12), 107, true, false, false, false},
      {"feature off", Local(10, 12), 200, false, false, false, false},
      {"feature off, every day", Local(7, 12), 200, false, true, false, false},
      {"weekday", Local(7, 12), 200, true, false, false, false},
      {"weekday, the developer's forced streak", Local(7, 12), 200, true, false, true, false},
      {"weekday, every day a streak day", Local(7, 12), 200, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ABTestManager::DotsConfig.WinStreakStart = 108;
    ABTestManager::DotsConfig.WeekEndWinStreak = c.feature;
    ABTestManager::LevelVariations.WinStreakAllDays = c.allDays;
    engine::Prefs::SetInt(StreakManager::kForceStreak, c.forced ? 1 : 0);
    SetLevel(c.level);
    OpenMenuAt(c.now);
    EXPECT_EQ(Banner() != nullptr, c.shown);
  }
  // Every day a streak day: from Wednesday noon the count runs to the coming Monday.
  EXPECT_EQ(Timer(), "04d 11h");
}

TEST_F(WinStreakEventTest, OnAMondayWithEveryDayAStreakDayNoCountdownRuns) {
  ABTestManager::LevelVariations.WinStreakAllDays = true;
  OpenMenuAt(Local(12, 9));
  ASSERT_NE(Banner(), nullptr);
  EXPECT_EQ(Timer(), "") << "the end is already past: no countdown";
  StepSeconds(3);
  EXPECT_EQ(Timer(), "");
}

TEST_F(WinStreakEventTest, CountsDownEachSecondAndStopsAtTheEnd) {
  OpenMenuAt(Local(11, 23, 59, 55));
  EXPECT_EQ(Timer(), "00m 04s");
  StepSeconds(2);
  EXPECT_EQ(Timer(), "00m 02s");
  StepSeconds(3.5);
  EXPECT_EQ(Timer(), "00m 00s") << "the last text stays once Monday has come";
  StepSeconds(5);
  EXPECT_EQ(Timer(), "00m 00s");
  ASSERT_NE(Banner(), nullptr) << "the banner stays until the next menu";
  OpenMenuAt(Local(12, 0, 0, 30));
  EXPECT_EQ(Banner(), nullptr) << "the next menu on Monday has none";
}

TEST_F(WinStreakEventTest, TheDeviceClockMovedForwardAndBack) {
  OpenMenuAt(Local(10, 12));
  EXPECT_EQ(Timer(), "01d 11h");
  // Forward past the end: the count shows it is over and stops.
  DeviceClock::SetLocalNow(Local(12, 3));
  StepSeconds(1.1);
  EXPECT_EQ(Timer(), "00m 00s");
  // Back again: the stopped count does not start by itself; the next menu counts from the clock.
  DeviceClock::SetLocalNow(Local(11, 22));
  StepSeconds(1.1);
  EXPECT_EQ(Timer(), "00m 00s");
  OpenMenuAt(Local(11, 22));
  EXPECT_EQ(Timer(), "01h 59m");
  // Back while it runs: more time left, in the day form once it is a day or more.
  DeviceClock::SetLocalNow(Local(10, 1));
  StepSeconds(1.1);
  EXPECT_EQ(Timer(), "01d 22h");
  DeviceClock::SetLocalNow(Local(11, 23, 30));
  StepSeconds(1.1);
  EXPECT_EQ(Timer().substr(0, 4), "29m ");
}

TEST_F(WinStreakEventTest, TheWeekendIsTheDevicesLocalOne) {
  // One instant, Friday 2026-01-09 22:00 UTC: Saturday already at UTC+3, still Friday at UTC-5.
  const DateTime instant(2026, 1, 9, 22, 0, 0, 0, engine::DateTimeKind::Utc);
  DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(180));
  DeviceClock::SetVirtual(instant);
  OpenMenu();
  Step();
  ASSERT_NE(Banner(), nullptr);
  EXPECT_EQ(Timer(), "01d 22h") << "Saturday 01:00 local: just under 47 hours left";
  DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(-300));
  DeviceClock::SetVirtual(instant);
  OpenMenu();
  Step();
  EXPECT_EQ(Banner(), nullptr) << "Friday 17:00 local";
}

TEST_F(WinStreakEventTest, TheZoneChangedWhileItRunsKeepsTheLocalMonday) {
  DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
  OpenMenuAt(Local(11, 20));
  EXPECT_EQ(Timer(), "03h 59m");
  // The traveller flies two zones east: Monday 00:00 where they now are is two hours closer.
  DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(120));
  StepSeconds(1.1);
  EXPECT_EQ(Timer(), "01h 59m");
}

TEST_F(WinStreakEventTest, ADaylightSavingChangeInsideTheWeekendCounts) {
  // Europe moves its clocks forward on Sunday 2026-03-29: Saturday noon to Monday 00:00 is 35 hours.
  DeviceClock::SetTimeZone(std::make_shared<engine::EuropeanDstTimeZone>(60));
  OpenMenuAt(Local(28, 12, 0, 0, 3));
  EXPECT_EQ(Timer(), "01d 10h") << "35 hours less the menu's first frames";
}

}  // namespace

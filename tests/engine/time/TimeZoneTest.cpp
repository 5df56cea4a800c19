/*
 * Pins the offsets that rule-based, fixed and system time zones report, above all around the two
 * daylight saving switches of a year. A table of UTC instants drives two tests: one checks the
 * rule zones against literal values, the other compares the system zone with those same rule zones
 * while TZ names their region. Local wall times have their own table, because a skipped or
 * repeated hour needs a convention that a UTC instant does not.
 */
#include "engine/time/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/EuropeanDstTimeZone.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "engine/time/SystemTimeZone.h"
#include "engine/time/UsDstTimeZone.h"

namespace engine {
namespace {

// The argument is the standard offset in minutes east of UTC; daylight time comes on top, so
// kParis reports 60 in January and 120 in July.
const EuropeanDstTimeZone kParis(60);
const UsDstTimeZone kNewYork(-300);

// The division drops any part of a minute, so a wrong offset that is off by mere seconds would
// still compare equal here.
int Minutes(TimeSpan span) { return static_cast<int>(span.Ticks() / TimeSpan::TicksPerMinute); }

struct InstantCase {
  const TimeZone* zone;
  DateTime utc;
  int offsetMinutes;
  bool dst;
};

// Most rows come in pairs, the last second before a switch and the switch itself, so a rule that
// is one second off fails. Paris switches at 01:00 UTC both times; New York at 07:00 UTC in spring
// and 06:00 UTC in autumn, since its rule follows local time.
const InstantCase kInstants[] = {
    {&kParis, DateTime(2026, 1, 15, 12), 60, false},
    {&kParis, DateTime(2026, 3, 29, 0, 59, 59), 60, false},
    {&kParis, DateTime(2026, 3, 29, 1), 120, true},
    {&kParis, DateTime(2026, 7, 1), 120, true},
    {&kParis, DateTime(2026, 10, 25, 0, 59, 59), 120, true},
    {&kParis, DateTime(2026, 10, 25, 1), 60, false},
    {&kParis, DateTime(2024, 3, 31, 0, 59, 59), 60, false},  // March 31 is the last Sunday
    {&kParis, DateTime(2024, 3, 31, 1), 120, true},
    {&kParis, DateTime(2024, 10, 27, 1), 60, false},
    {&kNewYork, DateTime(2026, 1, 15, 12), -300, false},
    {&kNewYork, DateTime(2026, 3, 8, 6, 59, 59), -300, false},  // 01:59:59 EST
    {&kNewYork, DateTime(2026, 3, 8, 7), -240, true},           // 03:00 EDT
    {&kNewYork, DateTime(2026, 11, 1, 5, 59, 59), -240, true},  // 01:59:59 EDT
    {&kNewYork, DateTime(2026, 11, 1, 6), -300, false},         // 01:00 EST
    {&kNewYork, DateTime(2024, 3, 10, 7), -240, true},
    {&kNewYork, DateTime(2024, 11, 3, 5, 59, 59), -240, true},
    {&kNewYork, DateTime(2024, 11, 3, 6), -300, false},
};

TEST(TimeZone, OffsetsAroundTheTransitionInstants) {
  for (const InstantCase& c : kInstants) {
    SCOPED_TRACE(c.zone->Name() + " at " + c.utc.ToString());
    EXPECT_EQ(Minutes(c.zone->OffsetAt(c.utc)), c.offsetMinutes);
    EXPECT_EQ(c.zone->IsDaylightSavingTime(c.utc), c.dst);
  }
}

// A local time can occur twice or not at all. Paris 02:30 on 2026-03-29 is read at 60, which gives
// 01:30 UTC, an instant that clocks there show as 03:30. In the repeated autumn hour the later,
// standard reading wins, so 02:00 gives 60 although 120 also fits. MinValue and MaxValue check
// that the ends of the date range still get a winter offset.
TEST(TimeZone, OffsetForLocalWallTimes) {
  struct Case {
    const TimeZone* zone;
    DateTime local;
    int offsetMinutes;
  };
  const Case cases[] = {
      {&kParis, DateTime(2026, 3, 29, 1, 59), 60},
      {&kParis, DateTime(2026, 3, 29, 2, 0), 60},  // gap: the hour is skipped, read as winter time
      {&kParis, DateTime(2026, 3, 29, 2, 30), 60},
      {&kParis, DateTime(2026, 3, 29, 3, 0), 120},
      {&kParis, DateTime(2026, 10, 25, 1, 59), 120},
      {&kParis, DateTime(2026, 10, 25, 2, 0), 60},  // ambiguous: standard time
      {&kParis, DateTime(2026, 10, 25, 2, 59), 60},
      {&kParis, DateTime(2026, 10, 25, 3, 0), 60},
      {&kNewYork, DateTime(2026, 3, 8, 1, 59), -300},
      {&kNewYork, DateTime(2026, 3, 8, 2, 30), -300},  // gap
      {&kNewYork, DateTime(2026, 3, 8, 3, 0), -240},
      {&kNewYork, DateTime(2026, 11, 1, 0, 59), -240},
      {&kNewYork, DateTime(2026, 11, 1, 1, 0), -300},  // ambiguous
      {&kNewYork, DateTime(2026, 11, 1, 1, 59), -300},
      {&kNewYork, DateTime(2026, 11, 1, 2, 0), -300},
      {&kNewYork, DateTime(2026, 7, 4, 12), -240},
      {&kNewYork, DateTime::MinValue, -300},
      {&kParis, DateTime::MaxValue, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone->Name() + " at local " + c.local.ToString());
    EXPECT_EQ(Minutes(c.zone->OffsetForLocal(c.local)), c.offsetMinutes);
  }
}

TEST(TimeZone, FixedOffsetsAndNames) {
  const FixedOffsetTimeZone india(330);
  EXPECT_EQ(Minutes(india.OffsetAt(DateTime(2026, 7, 1))), 330);
  EXPECT_EQ(Minutes(india.OffsetForLocal(DateTime(2026, 3, 29, 2, 30))), 330);
  EXPECT_FALSE(india.IsDaylightSavingTime(DateTime(2026, 7, 1)));
  EXPECT_EQ(india.Name(), "UTC+05:30");
  EXPECT_EQ(FixedOffsetTimeZone(0).Name(), "UTC");
  EXPECT_EQ(FixedOffsetTimeZone(-300).Name(), "UTC-05:00");
  // A rule zone is named after its standard offset plus a rule suffix, so the name does not change
  // with the season.
  EXPECT_EQ(kParis.Name(), "UTC+01:00 EU");
  EXPECT_EQ(kNewYork.Name(), "UTC-05:00 US");
}

TEST(TimeZone, OffsetsOfADayOrMoreFallBackToUtc) {
  Log::Clear();
  // 24 * 60 is exactly one day, the smallest size that must be refused; the zone stays usable and
  // answers zero.
  EXPECT_EQ(FixedOffsetTimeZone(24 * 60).OffsetAt(DateTime(2026, 1, 1)), TimeSpan::Zero);
  EXPECT_EQ(UsDstTimeZone(-100000).OffsetAt(DateTime(2026, 1, 1)), TimeSpan::Zero);
  EXPECT_TRUE(Log::Contains("FixedOffsetTimeZone: offset of 1440 minutes is out of range"));
  EXPECT_TRUE(Log::Contains("UsDstTimeZone: offset of -100000 minutes is out of range"));
}

// Sets TZ for the scope of one test and puts the old value back.
class ScopedTz {
 public:
  explicit ScopedTz(const char* zone) {
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // The C library picks up a changed TZ through tzset, so it has to follow setenv, here and in
    // the destructor.
    tzset();
  }
  ~ScopedTz() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which the destructor restores by unsetting it; a TZ set to
  // empty text is kept as a value.
  std::optional<std::string> old_;
};

// Our rule zones must agree with the system's zone database wherever both know the rules.
TEST(SystemTimeZone, MatchesTheRuleZonesUnderTz) {
  struct Case {
    const char* tz;
    const TimeZone* rules;
  };
  for (const Case& c : {Case{"Europe/Paris", &kParis}, Case{"America/New_York", &kNewYork}}) {
    // The skip leaves the whole test, not just this turn of the loop. Without the zone's file the
    // C library could quietly fall back to UTC and the comparison would fail for no useful reason.
    if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + c.tz)) GTEST_SKIP() << "no zone database";
    // Must stand before the system zone, so that TZ is in force when that is built and is put back
    // after it is destroyed.
    const ScopedTz tz(c.tz);
    const SystemTimeZone system;
    for (const InstantCase& instant : kInstants) {
      // Zones are matched by address, so the table and the cases must point to the same two
      // objects.
      if (instant.zone != c.rules) continue;
      SCOPED_TRACE(std::string(c.tz) + " at " + instant.utc.ToString());
      EXPECT_EQ(system.OffsetAt(instant.utc), c.rules->OffsetAt(instant.utc));
      EXPECT_EQ(system.IsDaylightSavingTime(instant.utc), instant.dst);
      // The expected value is asked of the rule zone, not taken from the instant: 00:59:59 UTC on
      // 2026-10-25 is 02:59:59 in Paris at 120, but that repeated local time must read back as 60.
      const DateTime local = instant.utc + system.OffsetAt(instant.utc);
      EXPECT_EQ(system.OffsetForLocal(local), c.rules->OffsetForLocal(local));
    }
  }
}

}  // namespace
}  // namespace engine

/*
 * Pins down DateTime as a count of 100 ns ticks from 0001-01-01 plus a kind. The tests go from
 * fixed tick values to calendar fields, then to arithmetic, Unix seconds, and text in both
 * directions. Equality compares ticks and ignores the kind, so tests that care about the kind
 * check it separately. Results outside the range clamp to MinValue or MaxValue, and invalid fields
 * give MinValue with a log line. Parsing reports bad text through an empty optional instead.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Noon on 2026-01-05 is 739,620.5 days after 0001-01-01, times 864,000,000,000 ticks per day.
constexpr int64_t kTicks20260105Noon = 639'032'112'000'000'000;

TEST(DateTime, KnownDatesHaveKnownTicks) {
  struct Case {
    DateTime date;
    int64_t ticks;
  };
  // The literals are independent of the class, so an error shared by the constructor and its
  // constants would still show. The last row is 9,999 below MaxTicks because a millisecond holds
  // 10,000 ticks and the constructor fills in just the first of them.
  const Case cases[] = {
      {DateTime(1, 1, 1), 0},
      {DateTime(1970, 1, 1), DateTime::UnixEpochTicks},
      {DateTime(1970, 1, 1), 621'355'968'000'000'000},
      {DateTime(2000, 1, 1), 630'822'816'000'000'000},
      {DateTime(2026, 1, 5, 12), kTicks20260105Noon},
      {DateTime(9999, 12, 31), 3'155'378'112'000'000'000},
      {DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxTicks - 9'999},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.Ticks(), c.ticks) << c.date.ToString();
}

// Walks every day of the calendar and checks each one follows from the one before.
TEST(DateTime, EveryDayFromMinToMaxFollowsTheCalendar) {
  // These three hold the expected date. They are advanced by hand in step with n, so the year,
  // month and day worked out from ticks are compared with plain counting.
  int year = 1, month = 1, day = 1;
  // Integer division drops the time of day of MaxValue, leaving the zero-based number of
  // 9999-12-31, which the loop must include.
  const int64_t lastDay = DateTime::MaxValue.Ticks() / TimeSpan::TicksPerDay;
  for (int64_t n = 0; n <= lastDay; ++n) {
    const DateTime date(n * TimeSpan::TicksPerDay);
    if (date.Year() != year || date.Month() != month || date.Day() != day) {
      // FAIL returns from the test, so one wrong day gives one message instead of a flood for
      // every later day.
      FAIL() << "day " << n << " reads " << date.ToString() << ", expected " << year << "-" << month << "-" << day;
    }
    // The expected side trusts DaysInMonth here, and LeapYearsAndMonthLengths checks that function
    // against fixed values.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // After 9999-12-31 the counters roll over once more, so year 10000 shows that the walk ended
  // exactly on the last day of the calendar.
  EXPECT_EQ(year, 10000);
}

TEST(DateTime, FieldsRoundTripThroughTicks) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
  };
  // The rows pair the ends of the range with places where a tick-to-field conversion tends to
  // slip: leap days, the last day of a 366-day year (1600), the short February of 1900, and a time
  // one millisecond before a full hour.
  const Case cases[] = {{1, 1, 1, 0, 0, 0, 0},        {9999, 12, 31, 23, 59, 59, 999}, {2000, 2, 29, 13, 14, 15, 16},
                        {2024, 2, 29, 0, 0, 0, 1},    {1900, 2, 28, 23, 0, 0, 0},      {1600, 12, 31, 12, 0, 0, 0},
                        {2026, 3, 29, 1, 59, 59, 999}};
  for (const Case& c : cases) {
    const DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, DateTimeKind::Utc);
    SCOPED_TRACE(date.ToString());
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.Hour(), c.hour);
    EXPECT_EQ(date.Minute(), c.minute);
    EXPECT_EQ(date.Second(), c.second);
    EXPECT_EQ(date.Millisecond(), c.millisecond);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
    // The comparison above would pass with any kind, so this line is what proves that Date keeps
    // it.
    EXPECT_EQ(date.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(date.Ticks() - date.Date().Ticks()));
  }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  // Centuries are leap years just when 400 divides them, hence 2000 is one and 1900 is not.
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2026));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
  // A month outside 1 to 12 yields 0 days, so a caller that tests day against the length rejects
  // such a month too.
  EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2026, 12, 31).DayOfYear(), 365);
  // In a leap year 31 + 29 days come before March 1, which makes it day 61.
  EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfYear(), 1);
}

TEST(DateTime, DayOfWeekOfKnownDates) {
  struct Case {
    DateTime date;
    DayOfWeek day;
  };
  // Day 0 is a Monday, so the weekday follows from the day number modulo 7. MaxValue lies on day
  // 3,652,058, which leaves 4 and gives Friday. The row at 23:59 shows that the time of day does
  // not push the result forward.
  const Case cases[] = {
      {DateTime(1, 1, 1), DayOfWeek::Monday},         {DateTime(1970, 1, 1), DayOfWeek::Thursday},
      {DateTime(2000, 2, 29), DayOfWeek::Tuesday},    {DateTime(1900, 3, 1), DayOfWeek::Thursday},
      {DateTime(2024, 12, 25), DayOfWeek::Wednesday}, {DateTime(2026, 1, 5, 23, 59), DayOfWeek::Monday},
      {DateTime(2026, 1, 10), DayOfWeek::Saturday},   {DateTime(2026, 1, 11), DayOfWeek::Sunday},
      {DateTime::MaxValue, DayOfWeek::Friday},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.day) << c.date.ToString();
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTimeAndKind) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  // The day is kept where the target month has it and otherwise drops to that month's last day, so
  // January 31 plus one month is February 29 in 2024 and 28 in 2026. Negative counts must borrow
  // from the year: 13 months before January 2026 is December 2024. Leaving the range at either end
  // gives the limit itself, not a clamped day.
  const Case cases[] = {
      {DateTime(2024, 1, 31, 10, 30), 1, DateTime(2024, 2, 29, 10, 30)},
      {DateTime(2026, 1, 31, 10, 30), 1, DateTime(2026, 2, 28, 10, 30)},
      {DateTime(2026, 3, 31), -1, DateTime(2026, 2, 28)},
      {DateTime(2026, 5, 31), 1, DateTime(2026, 6, 30)},
      {DateTime(2025, 12, 15), 1, DateTime(2026, 1, 15)},
      {DateTime(2026, 1, 15), -1, DateTime(2025, 12, 15)},
      {DateTime(2026, 1, 15), -13, DateTime(2024, 12, 15)},
      {DateTime(2026, 1, 15), 24, DateTime(2028, 1, 15)},
      {DateTime(9999, 12, 1), 1, DateTime::MaxValue},
      {DateTime(1, 1, 31), -1, DateTime::MinValue},
  };
  for (const Case& c : cases) {
    // The table's dates are built without a kind, so each start is rebuilt from its ticks as local
    // to show that AddMonths carries the kind over.
    const DateTime local(c.from.Ticks(), DateTimeKind::Local);
    const DateTime result = local.AddMonths(c.months);
    EXPECT_EQ(result, c.expected) << c.from.ToString() << " + " << c.months << " -> " << result.ToString();
    EXPECT_EQ(result.Kind(), DateTimeKind::Local);
  }
  // Adding years clamps like adding months: February 29 becomes 28 in a common year and stays 29
  // when the target is a leap year.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2026, 6, 1).AddYears(-100000), DateTime::MinValue);
}

TEST(DateTime, ArithmeticAndSaturation) {
  const DateTime noon(2026, 1, 5, 12);
  EXPECT_EQ(noon.AddDays(1.5), DateTime(2026, 1, 7));
  EXPECT_EQ(noon.AddHours(-13), DateTime(2026, 1, 4, 23));
  EXPECT_EQ(noon.AddMinutes(90), DateTime(2026, 1, 5, 13, 30));
  // One second is 10,000,000 ticks, so 1.5 seconds is 15,000,000.
  EXPECT_EQ(noon.AddSeconds(1.5), noon.AddTicks(15'000'000));
  EXPECT_EQ(noon.AddSeconds(0.0004), noon);  // below half a millisecond
  EXPECT_EQ(DateTime(2026, 3, 1) - DateTime(2026, 2, 1), TimeSpan(28, 0, 0, 0));
  EXPECT_EQ(DateTime(2026, 2, 1) - DateTime(2026, 3, 1), TimeSpan(-28, 0, 0, 0));
  EXPECT_EQ(noon - TimeSpan(0, 12, 0, 0), DateTime(2026, 1, 5));
  EXPECT_EQ(DateTime::MaxValue + TimeSpan(1), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MinValue.AddDays(-1), DateTime::MinValue);
  // A plain 64-bit sum would overflow here, so the limit has to be applied without first computing
  // the raw total.
  EXPECT_EQ(DateTime::MaxValue.AddTicks(INT64_MAX), DateTime::MaxValue);
  EXPECT_EQ(DateTime(5).AddTicks(INT64_MIN), DateTime::MinValue);
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
  const DateTime utc(kTicks20260105Noon, DateTimeKind::Utc);
  const DateTime local(kTicks20260105Noon, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, local.AddTicks(1));
  EXPECT_GE(utc, DateTime(kTicks20260105Noon - 1, DateTimeKind::Utc));
}

TEST(DateTime, InvalidFieldsGiveTheMinimumAndALogLine) {
  // The log is shared state. Clearing it first makes the count below cover just the four bad dates
  // of this test.
  Log::Clear();
  EXPECT_EQ(DateTime(2026, 2, 29), DateTime::MinValue);
  EXPECT_EQ(DateTime(2026, 13, 1), DateTime::MinValue);
  EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue);
  // Hours run from 0 to 23, so 24 is not taken as midnight of the next day.
  EXPECT_EQ(DateTime(2026, 1, 1, 24), DateTime::MinValue);
  EXPECT_EQ(Log::Count("DateTime: invalid date"), 4);
}

TEST(DateTime, UnixSeconds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'767'614'400), DateTime(2026, 1, 5, 12));
  EXPECT_EQ(DateTime(2026, 1, 5, 12).ToUnixSeconds(), 1'767'614'400);
  EXPECT_EQ(DateTime(1970, 1, 1).AddMilliseconds(-500).ToUnixSeconds(), 0);  // toward zero
  EXPECT_EQ(DateTime(1970, 1, 1).AddMilliseconds(-1500).ToUnixSeconds(), -1);
  // The largest input ends at 23:59:59 with no fraction, a whole second, and so falls 9,999,999
  // ticks short of MaxValue.
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue.Date().AddTicks(TimeSpan(0, 23, 59, 59).Ticks()));
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue);
}

TEST(DateTime, Format) {
  // The extra ticks make the fraction .1234567, with a different digit in each place, so a dropped
  // or swapped digit is visible.
  const DateTime morning = DateTime(2026, 3, 7, 5, 4, 3).AddTicks(1'234'567);
  struct Case {
    DateTime date;
    const char* pattern;
    const char* text;
  };
  // Repeating a letter sets the width: M gives 3 and MM gives 03. Fractions are cut, not padded or
  // rounded, so f gives 1 and fff gives 123. On the 12-hour clock both midnight and noon print as
  // 12, told apart by AM and PM.
  const Case cases[] = {
      {morning, "yyyy-MM-dd HH:mm:ss", "2026-03-07 05:04:03"},
      {morning, "M/d/yyyy h:mm:ss tt", "3/7/2026 5:04:03 AM"},
      {morning, "yyyy-MM-ddTHH:mm:ss.fffffff", "2026-03-07T05:04:03.1234567"},
      {morning, "yy y H:m:s fff f t", "26 26 5:4:3 123 1 A"},
      {DateTime(2026, 12, 31, 17, 30), "M/d/yyyy h:mm:ss tt", "12/31/2026 5:30:00 PM"},
      {DateTime(2026, 1, 5), "M/d/yyyy h:mm:ss tt", "1/5/2026 12:00:00 AM"},
      {DateTime(2026, 1, 5, 12), "hh tt", "12 PM"},
      {DateTime(1, 1, 1), "yyyy-MM-dd", "0001-01-01"},
      {DateTime(2009, 1, 1), "yy", "09"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.Format(c.pattern), c.text) << c.pattern;
  EXPECT_EQ(DateTime::MaxValue.ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, ParseAcceptedForms) {
  struct Case {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  };
  // Dashes mean year first and slashes mean month first. A trailing Z sets the kind to UTC, and
  // text without it stays unspecified. Fraction digits count by place, so .5 is 500 ms and seven
  // digits reach a single tick.
  const Case cases[] = {
      {"2026-01-05", DateTime(2026, 1, 5), DateTimeKind::Unspecified},
      {"2026-01-05T12:30:45", DateTime(2026, 1, 5, 12, 30, 45), DateTimeKind::Unspecified},
      {"2026-01-05T12:30:45Z", DateTime(2026, 1, 5, 12, 30, 45), DateTimeKind::Utc},
      {"2026-01-05T12:30:45.1234567Z", DateTime(2026, 1, 5, 12, 30, 45).AddTicks(1'234'567), DateTimeKind::Utc},
      {"2026-01-05 12:30:45.5", DateTime(2026, 1, 5, 12, 30, 45, 500), DateTimeKind::Unspecified},
      {"2022-12-5 23:59", DateTime(2022, 12, 5, 23, 59), DateTimeKind::Unspecified},
      {"  2026-01-05  ", DateTime(2026, 1, 5), DateTimeKind::Unspecified},
      {"1/5/2026 12:00:00 AM", DateTime(2026, 1, 5), DateTimeKind::Unspecified},
      {"1/5/2026 12:30:00 PM", DateTime(2026, 1, 5, 12, 30), DateTimeKind::Unspecified},
      {"12/31/9999 11:59:59 pm", DateTime(9999, 12, 31, 23, 59, 59), DateTimeKind::Unspecified},
      {"1/5/2026 17:05", DateTime(2026, 1, 5, 17, 5), DateTimeKind::Unspecified},
      {"2/29/2024", DateTime(2024, 2, 29), DateTimeKind::Unspecified},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> parsed = DateTime::Parse(c.text);
    // Stops the test on an empty result, since the lines below dereference it.
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }
}

TEST(DateTime, ParseRejectsJunk) {
  // Many rows are one step away from an accepted form. Z needs a time before it, minutes need two
  // digits, a fraction has one to seven digits, and AM or PM goes with the slash form and an hour
  // from 1 to 12. Impossible dates such as 2026-02-29 are refused rather than clamped.
  const char* junk[] = {"",
                        "   ",
                        "abc",
                        "2026",
                        "2026-01",
                        "2026-13-01",
                        "2026-02-29",
                        "2026-00-10",
                        "0000-01-01",
                        "99999-01-01",
                        "2026/01/05",
                        "2026-01-05X",
                        "2026-01-05T",
                        "2026-01-05Z",
                        "2026-01-05T24:00:00",
                        "2026-01-05T12:60",
                        "2026-01-05T12:00:60",
                        "2026-01-05T12:5",
                        "2026-01-05T12:00:00.12345678",
                        "2026-01-05T12:00:00.",
                        "2026-01-05T12:00:00 PM",
                        "1/5/26",
                        "1/5/2026 13:00:00 PM",
                        "1/5/2026 0:00:00 AM",
                        "1/5/2026 12:00:00 XM",
                        "1/5/2026 12:00:00 AMX",
                        "-1/5/2026",
                        "1/32/2026",
                        "\xff\xfe"};
  for (const char* text : junk) EXPECT_FALSE(DateTime::Parse(text)) << text;
  // The explicit length of 11 keeps the NUL after the ten date characters inside the view. A view
  // made from the bare literal would stop before it and parse as a valid date.
  EXPECT_FALSE(DateTime::Parse(std::string_view("2026-01-05\0", 11)));
}

TEST(DateTime, FormatThenParseRoundTrips) {
  const DateTime dates[] = {DateTime::MinValue, DateTime::MaxValue, DateTime(2024, 2, 29, 0, 0, 1),
                            DateTime(2026, 1, 5, 12), DateTime(2026, 11, 1, 23, 59, 59).AddTicks(99)};
  for (const DateTime& date : dates) {
    // The two patterns without a fraction lose everything below a second, so the expected value is
    // cut the same way. For MaxValue that removes 9,999,999 ticks.
    const DateTime toSecond(date.Ticks() - date.Ticks() % TimeSpan::TicksPerSecond);
    EXPECT_EQ(DateTime::Parse(date.Format("yyyy-MM-ddTHH:mm:ss.fffffff")), date);
    EXPECT_EQ(DateTime::Parse(date.Format("M/d/yyyy h:mm:ss tt")), toSecond);
    EXPECT_EQ(DateTime::Parse(date.ToString()), toSecond);
  }
}

}  // namespace
}  // namespace engine

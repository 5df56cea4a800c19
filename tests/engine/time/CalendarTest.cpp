/*
 * Checks the month and week boundaries that Calendar derives from a local wall time. Each test
 * walks a table of inputs with hand-written expected dates and compares the two through ToString,
 * so a failure prints readable dates. The month test then cross-checks the result against
 * DateTime::DaysInMonth. No clock or time zone is set up, since each case carries its full input.
 */
#include <gtest/gtest.h>

#include "engine/time/Calendar.h"

namespace engine {
namespace {

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

TEST(Calendar, MonthStartsAcrossYearEndsAndFebruaries) {
  struct Case {
    const char* name;
    DateTime time;
    DateTime monthStart;
    DateTime nextMonthStart;
  };
  const Case cases[] = {
      {"mid-month", Local(2026, 5, 17, 9, 30), Local(2026, 5, 1), Local(2026, 6, 1)},
      {"the 1st at midnight", Local(2026, 5, 1), Local(2026, 5, 1), Local(2026, 6, 1)},
      {"the last second of a month", Local(2026, 4, 30, 23, 59, 59), Local(2026, 4, 1), Local(2026, 5, 1)},
      {"December", Local(2026, 12, 31, 12), Local(2026, 12, 1), Local(2027, 1, 1)},
      {"January", Local(2027, 1, 1, 0, 0, 1), Local(2027, 1, 1), Local(2027, 2, 1)},
      {"leap-year February", Local(2028, 2, 29, 18), Local(2028, 2, 1), Local(2028, 3, 1)},
      {"common February", Local(2027, 2, 28, 18), Local(2027, 2, 1), Local(2027, 3, 1)},
      {"a day of a daylight-saving change", Local(2024, 3, 31, 3, 30), Local(2024, 3, 1), Local(2024, 4, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ToString stops at the second and leaves the kind out, which is why the kind has its own
    // check below.
    EXPECT_EQ(Calendar::MonthStart(c.time).ToString(), c.monthStart.ToString());
    EXPECT_EQ(Calendar::NextMonthStart(c.time).ToString(), c.nextMonthStart.ToString());
    EXPECT_EQ(Calendar::NextMonthStart(c.time).Kind(), DateTimeKind::Local) << "the kind rides along";
    // The day before the next 1st is the month's last day.
    const DateTime lastDay = Calendar::NextMonthStart(c.time).AddDays(-1);
    // For 2028-02-29 the next month starts on 2028-03-01, one day earlier is the 29th, and
    // DaysInMonth(2028, 2) must agree.
    EXPECT_EQ(lastDay.Day(), DateTime::DaysInMonth(c.time.Year(), c.time.Month()));
  }
}

TEST(Calendar, WeekStartIsTheMondayOfTheWeek) {
  // 2026-01-05 is a Monday.
  struct Case {
    DateTime time;
    DateTime monday;
  };
  // Both edges of a week are covered: Sunday 23:59:59 still belongs to the Monday six days
  // earlier, while midnight on the 12th starts a new week.
  const Case cases[] = {
      {Local(2026, 1, 5), Local(2026, 1, 5)},
      {Local(2026, 1, 5, 23, 59, 59), Local(2026, 1, 5)},
      {Local(2026, 1, 10, 12), Local(2026, 1, 5)},          // Saturday
      {Local(2026, 1, 11, 23, 59, 59), Local(2026, 1, 5)},  // Sunday
      {Local(2026, 1, 12), Local(2026, 1, 12)},
      {Local(2027, 1, 2, 8), Local(2026, 12, 28)},  // across the year end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Calendar::WeekStart(c.time).ToString(), c.monday.ToString()) << c.time.ToString();
  }
}

}  // namespace
}  // namespace engine

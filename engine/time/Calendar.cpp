/*
 * Finds month and week boundaries by cutting a date to midnight and then stepping whole days or
 * months.
 */
#include "engine/time/Calendar.h"

namespace engine {

DateTime Calendar::MonthStart(DateTime time) {
  const DateTime midnight = time.Date();
  return midnight.AddDays(1 - midnight.Day());
}

DateTime Calendar::NextMonthStart(DateTime time) { return MonthStart(time).AddMonths(1); }

DateTime Calendar::WeekStart(DateTime time) {
  const DateTime midnight = time.Date();
  // Sunday is 0, so it steps back 6 days; Monday gives 0.
  const int daysSinceMonday = (static_cast<int>(midnight.DayOfWeek()) + 6) % 7;
  return midnight.AddDays(-daysSinceMonday);
}

}  // namespace engine

/*
 * Holds the zone logic that derived classes share: turning wall time back into an offset, finding
 * Sundays, and checking and naming offsets.
 */
#include "engine/time/TimeZone.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

TimeSpan TimeZone::OffsetForLocal(DateTime local) const {
  // A day to each side lies clear of a nearby change, so these are the offsets before and after
  // it.
  const TimeSpan before = OffsetAt(local - TimeSpan(1, 0, 0, 0));
  const TimeSpan after = OffsetAt(local + TimeSpan(1, 0, 0, 0));
  if (before == after) return before;
  // An offset fits if the UTC instant it yields really has that offset. In New York's fall-back
  // hour, 01:30 fits both -4 h (05:30 UTC) and -5 h (06:30 UTC), and the standard one wins.
  const bool beforeFits = OffsetAt(local - before) == before;
  const bool afterFits = OffsetAt(local - after) == after;
  if (beforeFits && afterFits) return IsDaylightSavingTime(local - before) ? after : before;
  if (afterFits) return after;
  return before;  // fits before the change, or falls into the gap
}

int TimeZone::SundayOfMonth(int year, int month, int n) {
  const int firstWeekday = static_cast<int>(DateTime(year, month, 1).DayOfWeek());
  // Relies on weekdays counting from Sunday as 0. A month starting on a Friday (5) has its first
  // Sunday on 1 + 2 = 3, and with 31 days its last on 3 + 28 = 31.
  const int firstSunday = 1 + (7 - firstWeekday) % 7;
  if (n > 0) return firstSunday + 7 * (n - 1);
  const int days = DateTime::DaysInMonth(year, month);
  return firstSunday + 7 * ((days - firstSunday) / 7);
}

std::string TimeZone::OffsetName(TimeSpan offset) {
  if (offset == TimeSpan::Zero) return "UTC";
  const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  char text[24];
  std::snprintf(text, sizeof text, "UTC%c%02d:%02d", minutes < 0 ? '-' : '+', static_cast<int>(std::llabs(minutes) / 60),
                static_cast<int>(std::llabs(minutes) % 60));
  return text;
}

TimeSpan TimeZone::CheckedOffset(int minutes, std::string_view zoneClass) {
  if (std::abs(minutes) >= 24 * 60) {
    Log::Error(std::string(zoneClass) + ": offset of " + std::to_string(minutes) + " minutes is out of range, using UTC");
    return TimeSpan::Zero;
  }
  return TimeSpan(0, 0, minutes, 0);
}

}  // namespace engine

#pragma once

#include "engine/time/DateTime.h"

namespace engine {

// Local-calendar steps on wall-clock dates (DeviceClock::Now()). They move the calendar fields
// and never go through an instant, so a daylight-saving change cannot shift a result by its hour;
// the kind rides along. Month lengths and leap years are DateTime::DaysInMonth and IsLeapYear.
class Calendar {
 public:
  // 00:00 of the 1st of the month that holds `time`.
  static DateTime MonthStart(DateTime time);
  // 00:00 of the 1st of the following month (January of the next year after December).
  static DateTime NextMonthStart(DateTime time);
  // 00:00 of the Monday that opens the Monday-to-Sunday week holding `time`.
  static DateTime WeekStart(DateTime time);
};

}  // namespace engine

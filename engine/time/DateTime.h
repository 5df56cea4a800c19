#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian),
// with a kind that says how to read it. Like .NET, comparisons look at the ticks only and the kind
// rides along. Arithmetic saturates at MinValue/MaxValue; invalid fields give MinValue and a log line.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;   // 1970-01-01
  static const DateTime MinValue;
  static const DateTime MaxValue;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
  static DateTime FromUnixSeconds(int64_t seconds);  // kind Utc

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  // Whole seconds since 1970-01-01 of the ticks as they stand, truncated toward zero.
  int64_t ToUnixSeconds() const;

  DateTime AddTicks(int64_t ticks) const { return DateTime(TimeSpan::SaturatingAdd(ticks_, ticks), kind_); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  // The double adders round to whole milliseconds like TimeSpan's factories.
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Keeps the time of day; the day is clamped to the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;
  // Tokens: yyyy yy y, MM M, dd d, HH H, hh h, mm m, ss s, tt t (AM/PM), f..fffffff (fraction);
  // any other character is copied. "M/d/yyyy h:mm:ss tt" is the en-US general date.
  std::string Format(std::string_view pattern) const;
  // Reads "yyyy-M-d", "yyyy-M-d[T| ]H:mm[:ss[.fffffff]][Z]" and "M/d/yyyy[ h:mm[:ss][ AM|PM]]",
  // surrounding blanks allowed. "Z" gives kind Utc, anything else Unspecified. nullopt on junk.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;
  static std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond);

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

}  // namespace engine

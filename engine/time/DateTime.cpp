/*
 * Turns calendar fields into one tick count and back. TicksOf checks the fields and goes through
 * DaysFromCivil; ToCivil reverses that, and the date getters and Format call it afresh since no
 * fields are stored. Parse tries the ISO shape, then the US one, and hands what it read to TicksOf
 * for the range checks. The tick constructor clamps, so results stay between MinValue and
 * MaxValue.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Days between 1970-01-01 and 0001-01-01.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;

// Howard Hinnant's days-from-civil, shifted to count from 0001-01-01.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps it out of the month formula below.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  // Day of a year that starts on March 1: March 1 is 0, and April 1 gives (153 * 1 + 2) / 5 = 31.
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The formula counts from 0000-03-01, so 0001-01-01 gives 306 - 719,468 + 719,162 = 0.
  return era * 146'097 + doe - 719'468 + kDaysBeforeUnixEpoch;
}

std::string Pad(int64_t value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// A cursor over the text being parsed; every read either consumes what it matched or nothing.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool Done() const { return pos == text.size(); }
  bool Accept(char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  bool AcceptWord(std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      // Only the text is upper-cased, so word must be given in capitals.
      if (std::toupper(static_cast<unsigned char>(text[pos + i])) != word[i]) return false;
    }
    pos += word.size();
    return true;
  }
  // Reads minDigits..maxDigits decimal digits; -1 when there are too few.
  int Number(size_t minDigits, size_t maxDigits, size_t* digitsRead = nullptr) {
    size_t n = 0;
    int value = 0;
    // Digits past maxDigits stay unread for the next step, and the callers' limit of at most 7
    // keeps value inside int.
    while (n < maxDigits && pos + n < text.size() && std::isdigit(static_cast<unsigned char>(text[pos + n]))) {
      value = value * 10 + (text[pos + n] - '0');
      ++n;
    }
    if (n < minDigits) return -1;
    pos += n;
    if (digitsRead) *digitsRead = n;
    return value;
  }
};

struct Fields {
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

// "H:mm[:ss[.fffffff]]"
bool ReadClock(Reader& r, Fields& f) {
  // Only digit counts are checked here: 25:00 passes and is turned down later by TicksOf.
  f.hour = r.Number(1, 2);
  if (f.hour < 0 || !r.Accept(':')) return false;
  f.minute = r.Number(2, 2);
  if (f.minute < 0) return false;
  if (!r.Accept(':')) return true;
  f.second = r.Number(2, 2);
  if (f.second < 0) return false;
  if (!r.Accept('.')) return true;
  size_t digits = 0;
  const int fraction = r.Number(1, 7, &digits);
  if (fraction < 0) return false;
  f.fractionTicks = fraction;
  // Scales the digits to ticks: .25 reads as 25 with 2 digits, and five more tens make 2,500,000
  // ticks, a quarter second.
  for (size_t i = digits; i < 7; ++i) f.fractionTicks *= 10;
  return true;
}

// "yyyy-M-d[(T| )H:mm[:ss[.f]][Z]]"
bool ReadIso(Reader r, Fields& f) {
  f.year = r.Number(4, 4);
  if (f.year < 0 || !r.Accept('-')) return false;
  f.month = r.Number(1, 2);
  if (f.month < 0 || !r.Accept('-')) return false;
  f.day = r.Number(1, 2);
  if (f.day < 0) return false;
  if (r.Done()) return true;
  if (!(r.Accept('T') || r.Accept(' ')) || !ReadClock(r, f)) return false;
  if (r.Accept('Z')) f.kind = DateTimeKind::Utc;
  return r.Done();
}

// "M/d/yyyy[ h:mm[:ss][ AM|PM]]"
bool ReadUs(Reader r, Fields& f) {
  f.month = r.Number(1, 2);
  if (f.month < 0 || !r.Accept('/')) return false;
  f.day = r.Number(1, 2);
  if (f.day < 0 || !r.Accept('/')) return false;
  f.year = r.Number(4, 4);
  if (f.year < 0) return false;
  if (r.Done()) return true;
  if (!r.Accept(' ') || !ReadClock(r, f)) return false;
  if (r.Done()) return true;
  // Without a suffix the hour is on the 24-hour clock and reading ends above; with one it must be
  // 1 to 12.
  if (!r.Accept(' ') || f.hour < 1 || f.hour > 12) return false;
  const bool pm = r.AcceptWord("PM");
  if (!pm && !r.AcceptWord("AM")) return false;
  // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
  f.hour = f.hour % 12 + (pm ? 12 : 0);
  return r.Done();
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
  if (!ticks) {
    Log::Error("DateTime: invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
               std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
               std::to_string(second) + "." + std::to_string(millisecond) + ", using the minimum date");
    // ticks_ keeps its default 0, which is MinValue, while the requested kind stays.
    return;
  }
  ticks_ = *ticks;
}

std::optional<int64_t> DateTime::TicksOf(int year, int month, int day, int hour, int minute, int second,
                                         int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t kMaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  constexpr int64_t kMinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  // Clamping before the multiplication keeps it from overflowing; the limits land on the first and
  // last whole second of the range.
  const int64_t clamped = std::clamp(seconds, kMinSeconds, kMaxSeconds);
  return DateTime(UnixEpochTicks + clamped * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

// Howard Hinnant's civil-from-days on the day count since 0001-01-01.
DateTime::Civil DateTime::ToCivil() const {
  const int64_t z = ticks_ / TimeSpan::TicksPerDay - kDaysBeforeUnixEpoch + 719'468;
  const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const int64_t doe = z - era * 146'097;
  // Taking out the leap days seen so far lets a plain division by 365 give the year of the era, 0
  // to 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, so 10 and 11 are January and February, whose year is raised by
  // one at the end.
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }

// 0001-01-01 was a Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DaysFromCivil(Year(), 1, 1) + 1);
}

DateTime DateTime::AddMonths(int months) const {
  const Civil c = ToCivil();
  const int64_t index = int64_t{c.year} * 12 + (c.month - 1) + months;  // months since year 0
  // Index 12 is January of year 1 and 120,000 would be January of 10000; outside that the result
  // saturates and the original time of day is lost.
  if (index < 12) return DateTime(0, kind_);
  if (index >= 10'000 * 12) return DateTime(MaxTicks, kind_);
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  // 2024-01-31 plus one month: index 24,289 gives year 2024 and month 2, and day 31 drops to 29.
  const int day = std::min(c.day, DaysInMonth(year, month));
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                  kind_);
}

// 10,000 years leave the range from any date, so the clamp changes no result and keeps the product
// inside int.
DateTime DateTime::AddYears(int years) const { return AddMonths(std::clamp(years, -10'000, 10'000) * 12); }

std::string DateTime::ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

std::string DateTime::Format(std::string_view pattern) const {
  const Civil c = ToCivil();
  const TimeSpan t = TimeOfDay();
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char ch = pattern[i];
    size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
    i += n;
    const size_t width = std::min<size_t>(n, 2);
    switch (ch) {
      // For 2005, y gives 5, yy gives 05 and yyyy gives 2005.
      case 'y': out += n <= 2 ? Pad(c.year % 100, n) : Pad(c.year, n); break;
      case 'M': out += Pad(c.month, width); break;
      case 'd': out += Pad(c.day, width); break;
      case 'H': out += Pad(t.Hours(), width); break;
      case 'h': out += Pad(t.Hours() % 12 == 0 ? 12 : t.Hours() % 12, width); break;
      case 'm': out += Pad(t.Minutes(), width); break;
      case 's': out += Pad(t.Seconds(), width); break;
      case 't': out += std::string(t.Hours() < 12 ? "AM" : "PM").substr(0, width); break;
      case 'f': {
        const size_t digits = std::min<size_t>(n, 7);
        int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
        // Dropping digits truncates rather than rounds, so .9999 with fff stays 999 and never
        // spills into the seconds.
        for (size_t k = digits; k < 7; ++k) fraction /= 10;
        out += Pad(fraction, digits);
        break;
      }
      default: out.append(n, ch);
    }
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Both readers take the cursor by value, so the second attempt starts at the front again.
  const Reader reader{Trim(text)};
  Fields f;
  if (!ReadIso(reader, f)) {
    // A failed ReadIso can leave fields half filled.
    f = Fields{};
    if (!ReadUs(reader, f)) return std::nullopt;
  }
  const std::optional<int64_t> ticks = TicksOf(f.year, f.month, f.day, f.hour, f.minute, f.second, 0);
  if (!ticks) return std::nullopt;
  // The fraction is added after the checks since it is finer than TicksOf's milliseconds; it stays
  // below one second, so the day cannot change.
  return DateTime(*ticks + f.fractionTicks, f.kind);
}

}  // namespace engine

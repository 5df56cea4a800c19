/*
 * Converts dates to and from text and reads JSON numbers with range checks for the record
 * templates. Failures travel as exceptions from Fail: the strict Read gives up the whole record on
 * one, while Recover catches it per member and keeps that default. Recover sends a record's own
 * 32-bit fields through the clamping reader, so a number that is too large is cut to the limit and
 * noted rather than lost.
 */
#include "data/RecordJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/time/DeviceClock.h"

namespace Game::Scripts::Data {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

// Digits at text[pos, pos + count); -1 when any is not a digit or the text is too short.
int Digits(std::string_view text, size_t pos, size_t count) {
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

// The suffix carries the kind: none for unspecified, Z for UTC, an offset for local. ParseDate
// relies on it to restore the kind.
std::string RecordJson::FormatDate(DateTime date) {
  std::string text = date.Format("yyyy-MM-ddTHH:mm:ss");
  int64_t fraction = date.Ticks() % TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    char buffer[16];
    // Padded to seven digits because a tick is a ten-millionth of a second: 50000 ticks give
    // 0050000 and end up as .005, so the leading zeros matter and the trailing ones do not.
    std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(fraction));
    std::string digits = buffer;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  if (date.Kind() == DateTimeKind::Utc) return text + "Z";
  if (date.Kind() == DateTimeKind::Local) {
    TimeSpan offset = date - engine::DeviceClock::ToUtc(date);
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    char sign = minutes < 0 ? '-' : '+';
    // Made positive before splitting, so that -90 gives -01:30 and not a minus sign in both parts.
    if (minutes < 0) minutes = -minutes;
    text += sign + TwoDigits(static_cast<int>(minutes / 60)) + ":" + TwoDigits(static_cast<int>(minutes % 60));
  }
  return text;
}

std::optional<DateTime> RecordJson::ParseDate(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  // A non-digit gives -1, which the range checks below reject.
  int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // The month is checked before DaysInMonth is called with it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  DateTime wall(year, month, day, hour, minute, second);
  size_t pos = 19;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int64_t fraction = 0;
    int count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits after the seventh are read past but dropped; shorter fractions are padded below, so
      // .25 becomes 2500000 ticks.
      if (count < 7) fraction = fraction * 10 + (text[pos] - '0');
      ++count;
      ++pos;
    }
    if (count == 0) return std::nullopt;
    for (int i = count; i < 7; ++i) fraction *= 10;
    wall = wall.AddTicks(fraction);
  }
  if (pos == text.size()) return DateTime(wall.Ticks(), DateTimeKind::Unspecified);
  if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(wall.Ticks(), DateTimeKind::Utc);
  // Exactly six characters may remain, as in +02:00; the length is tested before the colon is
  // looked up, so that index exists.
  if ((text[pos] != '+' && text[pos] != '-') || text.size() != pos + 6 || text[pos + 3] != ':') return std::nullopt;
  int offsetHours = Digits(text, pos + 1, 2), offsetMinutes = Digits(text, pos + 4, 2);
  if (offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0 || offsetMinutes > 59) return std::nullopt;
  // 12:00+02:00 is 10:00 UTC, so the signed offset is subtracted from the wall time below.
  int64_t offsetTicks = (offsetHours * 60LL + offsetMinutes) * TimeSpan::TicksPerMinute;
  if (text[pos] == '-') offsetTicks = -offsetTicks;
  // A time with an offset is an instant; it comes back as the device's local time of it.
  DateTime utc(wall.Ticks() - offsetTicks, DateTimeKind::Utc);
  return engine::DeviceClock::ToLocal(utc);
}

int32_t RecordJson::ReadInt32(const nlohmann::json& json) {
  if (json.is_number_integer()) {
    // The parser stores non-negative integers as unsigned. They are compared as uint64_t, since
    // one above the int64_t maximum would turn negative when read as signed and could slip past
    // the upper limit.
    if (json.is_number_unsigned()) {
      uint64_t value = json.get<uint64_t>();
      if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Fail("number out of range");
      return static_cast<int32_t>(value);
    }
    int64_t value = json.get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
      Fail("number out of range");
    }
    return static_cast<int32_t>(value);
  }
  Fail("expected a whole number");
}

int64_t RecordJson::ReadInt64(const nlohmann::json& json) {
  if (!json.is_number_integer()) Fail("expected a whole number");
  if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    Fail("number out of range");
  }
  return json.get<int64_t>();
}

int32_t RecordJson::ReadInt32Clamped(const nlohmann::json& json, bool count, std::string* note) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  bool outside = false;
  if (json.is_number_unsigned()) {
    uint64_t big = json.get<uint64_t>();
    outside = big > static_cast<uint64_t>(kMax);
    value = outside ? kMax : static_cast<int64_t>(big);
  } else if (json.is_number_integer()) {
    value = json.get<int64_t>();
  } else if (json.is_number_float()) {
    // 1e12 is a whole number too, written by another tool; 2.5 is not.
    double d = json.get<double>();
    if (!(d == std::floor(d))) Fail("expected a whole number, not " + json.dump());
    // Tested before the cast, because converting a double too large for int64_t is undefined
    // behaviour.
    outside = d > static_cast<double>(kMax) || d < static_cast<double>(kMin);
    value = outside ? (d > 0 ? kMax : kMin) : static_cast<int64_t>(d);
  } else {
    Fail(std::string("expected a whole number, not ") + json.type_name());
  }
  // In a count -5 becomes 0, in another field it stays; 1e12 becomes 2147483647 in both. The note
  // is filled only when the value changed, and the caller takes an empty note as unchanged.
  int64_t clamped = std::clamp(value, count ? int64_t{0} : kMin, kMax);
  if (outside || clamped != value) {
    *note = json.dump() + (outside ? " does not fit in 32 bits" : " is below 0") + "; set to " + std::to_string(clamped);
  }
  return static_cast<int32_t>(clamped);
}

// Recover parses with exceptions off and so has no message; parsing again here with them on yields
// it.
std::string RecordJson::Describe(std::string_view text) {
  try {
    nlohmann::json parsed = nlohmann::json::parse(text);
    if (!parsed.is_object()) return "expected an object";
  } catch (const std::exception& e) {
    return e.what();
  }
  return "not JSON";
}

void RecordJson::Fail(const std::string& message) { throw std::runtime_error(message); }

}  // namespace Game::Scripts::Data

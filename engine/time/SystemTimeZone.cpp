/*
 * Converts an instant to local fields through the C library and reads the offset, daylight flag or
 * zone abbreviation from them. Nothing is cached here.
 */
#include "engine/time/SystemTimeZone.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<std::tm> LocalFields(DateTime utc) {
  const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm fields{};
  // localtime_r returns null when the year does not fit its field; the callers then choose their
  // own fallback.
  if (!localtime_r(&seconds, &fields)) return std::nullopt;
  return fields;
}

}  // namespace

// Instants the C library cannot place count as UTC.
TimeSpan SystemTimeZone::OffsetAt(DateTime utc) const {
  const std::optional<std::tm> fields = LocalFields(utc);
  return fields ? TimeSpan(fields->tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan::Zero;
}

bool SystemTimeZone::IsDaylightSavingTime(DateTime utc) const {
  const std::optional<std::tm> fields = LocalFields(utc);
  // tm_isdst is negative when the library does not know, so a plain truth test would be wrong.
  return fields && fields->tm_isdst > 0;
}

std::string SystemTimeZone::Name() const {
  const std::optional<std::tm> fields = LocalFields(DateTime::FromUnixSeconds(std::time(nullptr)));
  return fields && fields->tm_zone ? std::string("System ") + fields->tm_zone : "System";
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

// A rule that maps UTC instants to local wall time. Only the ticks of the DateTime arguments
// matter; their kind is ignored.
class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // Local minus UTC at that instant.
  virtual TimeSpan OffsetAt(DateTime utc) const = 0;
  virtual bool IsDaylightSavingTime(DateTime utc) const = 0;
  virtual std::string Name() const = 0;

  // The offset that turns this local wall time into UTC. A wall time that happens twice (the
  // fall-back hour) takes the standard-time offset; one that never happens (the spring-forward
  // gap) takes the offset from before the change, which moves it forward by the gap.
  // Assumes offset changes are more than two days apart.
  virtual TimeSpan OffsetForLocal(DateTime local) const;

 protected:
  // Day of the month of the n-th Sunday (1-based); n = 0 gives the last Sunday.
  static int SundayOfMonth(int year, int month, int n);
  // "UTC", "UTC+01:00", "UTC-05:30".
  static std::string OffsetName(TimeSpan offset);
  // The offset of a zone's constructor argument; UTC and a log line when it is a day or more.
  static TimeSpan CheckedOffset(int minutes, std::string_view zoneClass);
};

}  // namespace engine

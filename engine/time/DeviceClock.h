#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/TimeZone.h"

namespace engine {

// The device's calendar clock. In real mode it reads the system clock in the system zone. In
// virtual mode (tests, headless runs) time stands still until Advance is called; the frame loop
// advances it by each frame's unscaled delta. Main thread only.
class DeviceClock {
 public:
  static DateTime UtcNow();  // kind Utc
  static DateTime Now();     // local wall time, kind Local

  // Utc and Unspecified are read as UTC; Local is returned as it is.
  static DateTime ToLocal(DateTime time);
  // Local and Unspecified are read as local wall time; Utc is returned as it is.
  static DateTime ToUtc(DateTime time);
  static TimeSpan UtcOffset(DateTime utcInstant);
  static bool IsDaylightSavingTime();  // at UtcNow()
  static const TimeZone& Zone();

  // Virtual mode only; exact to the tick however the nanoseconds are split into calls.
  static void Advance(int64_t nanoseconds);
  // Switches to virtual mode at that instant (a Local argument is converted first). The zone stays.
  static void SetVirtual(DateTime utcNow);
  // Switches to virtual mode at the instant whose local wall time is `local` in the current zone.
  static void SetLocalNow(DateTime local);
  static void SetTimeZone(std::shared_ptr<TimeZone> zone);
  static void UseRealClock();  // system clock and SystemTimeZone
  static bool IsVirtual();
  // Virtual mode at 2026-01-05 12:00 UTC in a UTC+0 zone; the state every app and test starts from.
  static void Reset();
};

}  // namespace engine

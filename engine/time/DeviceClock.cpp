/*
 * Serves the current time from one shared state: a zone plus either a UTC tick count moved by hand
 * or the system clock. UtcNow picks the source, and local time is worked out from it through the
 * zone on each call, so a new zone changes Now but not UtcNow. SetVirtual, UseRealClock and Reset
 * set the mode; the last two also replace the zone.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "engine/time/SystemTimeZone.h"

namespace engine {
namespace {

constexpr int64_t kNanosPerTick = 100;

struct ClockState {
  bool isVirtual = true;
  int64_t virtualTicks = 0;  // UTC
  int64_t pendingNanos = 0;  // below one tick, carried to the next Advance
  std::shared_ptr<TimeZone> zone;
};

ClockState DefaultState() {
  return {true, DateTime(2026, 1, 5, 12).Ticks(), 0, std::make_shared<FixedOffsetTimeZone>(0)};
}

ClockState& State() {
  static ClockState state = DefaultState();
  return state;
}

int64_t SystemTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  // system_clock counts from 1970, so the shift puts it on DateTime's scale.
  return DateTime::UnixEpochTicks + sinceEpoch.count();
}

}  // namespace

DateTime DeviceClock::UtcNow() {
  const ClockState& s = State();
  return DateTime(s.isVirtual ? s.virtualTicks : SystemTicks(), DateTimeKind::Utc);
}

DateTime DeviceClock::Now() { return ToLocal(UtcNow()); }

DateTime DeviceClock::ToLocal(DateTime time) {
  if (time.Kind() == DateTimeKind::Local) return time;
  return DateTime((time + Zone().OffsetAt(time)).Ticks(), DateTimeKind::Local);
}

DateTime DeviceClock::ToUtc(DateTime time) {
  if (time.Kind() == DateTimeKind::Utc) return time;
  return DateTime((time - Zone().OffsetForLocal(time)).Ticks(), DateTimeKind::Utc);
}

TimeSpan DeviceClock::UtcOffset(DateTime utcInstant) { return Zone().OffsetAt(utcInstant); }

bool DeviceClock::IsDaylightSavingTime() { return Zone().IsDaylightSavingTime(UtcNow()); }

const TimeZone& DeviceClock::Zone() { return *State().zone; }

void DeviceClock::Advance(int64_t nanoseconds) {
  ClockState& s = State();
  if (!s.isVirtual) return;
  if (nanoseconds < 0) {
    Log::Warning("DeviceClock: ignoring a negative advance of " + std::to_string(nanoseconds) + " ns");
    return;
  }
  // Carrying the remainder makes small steps add up: two advances of 150 ns give 1 tick with 50 ns
  // carried, then 2 ticks with none left.
  s.pendingNanos += nanoseconds % kNanosPerTick;
  const int64_t ticks = nanoseconds / kNanosPerTick + s.pendingNanos / kNanosPerTick;
  s.pendingNanos %= kNanosPerTick;
  s.virtualTicks = DateTime(s.virtualTicks).AddTicks(ticks).Ticks();
}

void DeviceClock::SetVirtual(DateTime utcNow) {
  ClockState& s = State();
  s.isVirtual = true;
  // The conversion uses the zone in force now; a later SetTimeZone leaves this instant alone.
  s.virtualTicks = (utcNow.Kind() == DateTimeKind::Local ? ToUtc(utcNow) : utcNow).Ticks();
  s.pendingNanos = 0;
}

// Relabelled as Local because ToUtc would hand a Utc value back unconverted.
void DeviceClock::SetLocalNow(DateTime local) { SetVirtual(ToUtc(DateTime(local.Ticks(), DateTimeKind::Local))); }

void DeviceClock::SetTimeZone(std::shared_ptr<TimeZone> zone) {
  // Zone() dereferences the stored pointer directly, so a null must never replace it.
  if (!zone) {
    Log::Error("DeviceClock: no time zone given, keeping " + Zone().Name());
    return;
  }
  State().zone = std::move(zone);
}

void DeviceClock::UseRealClock() {
  ClockState& s = State();
  s.isVirtual = false;
  s.zone = std::make_shared<SystemTimeZone>();
}

bool DeviceClock::IsVirtual() { return State().isVirtual; }

void DeviceClock::Reset() { State() = DefaultState(); }

}  // namespace engine

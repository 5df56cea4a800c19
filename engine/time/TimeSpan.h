/*
 * Wraps one int64_t tick count as a value type. The factories taking a double go through
 * FromScaled, which rounds and limits the value, and the adding and subtracting operators go
 * through SaturatingAdd. Readers take either whole components or fractional totals from the same
 * count.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace engine {

// A signed length of time in 100-ns ticks. Arithmetic saturates at MinValue/MaxValue instead of
// overflowing, so a corrupt stored value cannot turn into undefined behaviour.
class TimeSpan {
 public:
  // One tick is 100 ns, so 10,000 make a millisecond. The 64-bit type matters: an hour is
  // 36,000,000,000 ticks, too many for 32 bits.
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  // Only declared here, because the class is still incomplete inside its own body; the constexpr
  // definitions follow it.
  static const TimeSpan Zero;
  static const TimeSpan MinValue;
  static const TimeSpan MaxValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // The parts are simply summed, so they may be negative or exceed their usual range: (0, 0, -90,
  // 0) is minus an hour and a half.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // The double factories round to whole milliseconds, half away from zero, as the classic .NET
  // runtime does.
  static TimeSpan FromMilliseconds(double value) { return FromScaled(value, 1); }
  static TimeSpan FromSeconds(double value) { return FromScaled(value, 1000); }
  static TimeSpan FromMinutes(double value) { return FromScaled(value, 60'000); }
  static TimeSpan FromHours(double value) { return FromScaled(value, 3'600'000); }
  static TimeSpan FromDays(double value) { return FromScaled(value, 86'400'000); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Totals keep the fraction: 90 minutes give TotalHours() 1.5 but Hours() 1. Past 2^53 ticks,
  // about 28 years, a double can no longer hold each single tick.
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

  // Components truncate toward zero, so all of them carry the sign of the span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // For -90 minutes this gives -1, and Minutes() gives -90 % 60 = -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  constexpr TimeSpan operator-() const {
    // The lowest int64_t has no positive counterpart, so negating it would overflow; MinValue
    // becomes MaxValue instead.
    return TimeSpan(ticks_ == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -ticks_);
  }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(SaturatingAdd(ticks_, o.ticks_)); }
  constexpr TimeSpan operator-(TimeSpan o) const { return *this + -o; }
  constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  static constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }

 private:
  static TimeSpan FromScaled(double value, double millisPerUnit) {
    // The cast below truncates toward zero, so adding a signed half first makes it round: 2.5 ms
    // becomes 3.0 and then 3, -2.5 becomes -3.
    double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
    // NaN compares false with both limits and would reach the cast, which is undefined for it. The
    // limits come before the cast because the product with TicksPerMillisecond could overflow.
    if (millis != millis) return Zero;  // NaN
    if (millis >= kLimit) return MaxValue;
    if (millis <= -kLimit) return MinValue;
    return TimeSpan(static_cast<int64_t>(millis) * TicksPerMillisecond);
  }

  int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{std::numeric_limits<int64_t>::min()};
inline constexpr TimeSpan TimeSpan::MaxValue{std::numeric_limits<int64_t>::max()};

}  // namespace engine

/*
 * Checks TimeSpan, a signed count of 100 ns ticks, from its split into components to its
 * fractional totals, its factories taking doubles, and its operators. Components truncate toward
 * zero and share the sign of the span. Values that do not fit stop at MinValue or MaxValue, so
 * callers never see a wrapped sign.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct ComponentCase {
  int64_t ticks;
  int days, hours, minutes, seconds, milliseconds;
};

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
  constexpr int64_t kSpan = TimeSpan(1, 2, 3, 4).Ticks() + 5 * TimeSpan::TicksPerMillisecond;
  // Minus 90 minutes splits into -1 hour and -30 minutes, not -2 and +30. A single negative tick
  // is below a millisecond, so every component is 0.
  const ComponentCase cases[] = {
      {kSpan, 1, 2, 3, 4, 5},
      {-kSpan, -1, -2, -3, -4, -5},
      {-TimeSpan(0, 0, 90, 0).Ticks(), 0, -1, -30, 0, 0},
      {-1, 0, 0, 0, 0, 0},
      {TimeSpan(3, 23, 59, 59).Ticks(), 3, 23, 59, 59, 0},
  };
  for (const ComponentCase& c : cases) {
    const TimeSpan span(c.ticks);
    SCOPED_TRACE(c.ticks);
    EXPECT_EQ(span.Days(), c.days);
    EXPECT_EQ(span.Hours(), c.hours);
    EXPECT_EQ(span.Minutes(), c.minutes);
    EXPECT_EQ(span.Seconds(), c.seconds);
    EXPECT_EQ(span.Milliseconds(), c.milliseconds);
  }
}

TEST(TimeSpan, TotalsAreFractional) {
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(-0.5).TotalHours(), -12.0);
  // Fifteen ticks of 100 ns are 1.5 microseconds.
  EXPECT_DOUBLE_EQ(TimeSpan(15).TotalSeconds(), 1.5e-6);
  // The hours argument may exceed 23 and simply adds up: 36 hours make 1.5 days.
  EXPECT_DOUBLE_EQ(TimeSpan(0, 36, 0, 0).TotalDays(), 1.5);
}

TEST(TimeSpan, DoubleFactoriesRoundToWholeMilliseconds) {
  struct Case {
    TimeSpan made;
    int64_t ticks;
  };
  // The value 0.0625 is exact in binary, so 62.5 ms is a true half and tests the rounding
  // direction. NaN becomes zero, and huge values stop at the limits, since converting them
  // straight to an integer would be undefined.
  const Case cases[] = {
      {TimeSpan::FromSeconds(0.0625), 63 * TimeSpan::TicksPerMillisecond},  // 62.5 ms, half away from zero
      {TimeSpan::FromSeconds(-0.0625), -63 * TimeSpan::TicksPerMillisecond},
      {TimeSpan::FromMilliseconds(0.4), 0},
      {TimeSpan::FromMinutes(1.5), 90 * TimeSpan::TicksPerSecond},
      {TimeSpan::FromDays(2), 2 * TimeSpan::TicksPerDay},
      {TimeSpan::FromSeconds(std::nan("")), 0},
      {TimeSpan::FromDays(1e300), TimeSpan::MaxValue.Ticks()},
      {TimeSpan::FromHours(-1e300), TimeSpan::MinValue.Ticks()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made.Ticks(), c.ticks);
}

TEST(TimeSpan, ArithmeticSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
  // Signed 64-bit numbers reach one further below zero than above, so the negated minimum has to
  // settle for the maximum.
  EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan(5) - TimeSpan(7), TimeSpan(-2));
  TimeSpan span = TimeSpan::FromSeconds(1);
  span += TimeSpan::FromSeconds(2);
  span -= TimeSpan::FromMilliseconds(500);
  EXPECT_EQ(span, TimeSpan::FromSeconds(2.5));
  EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
  EXPECT_GT(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(59));
}

}  // namespace
}  // namespace engine

/*
 * Exercises the process-wide DeviceClock, which holds a current UTC instant, a time zone, and a
 * choice between virtual and real time. In virtual mode time moves when a test calls Advance or
 * sets an instant, which makes the results repeatable. Local time is derived from the UTC instant
 * through the zone, so tests set the zone before they set or read a local time. Because this state
 * is static, the fixture resets it around each test.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "engine/core/Log.h"
#include "engine/time/EuropeanDstTimeZone.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "engine/time/UsDstTimeZone.h"

namespace engine {
namespace {

constexpr int64_t kNanosPerHour = 3'600'000'000'000;

class DeviceClockTest : public ::testing::Test {
 protected:
  // Resetting before as well as after means a test neither inherits a clock from another suite nor
  // leaves its own zone or real-time mode behind.
  void SetUp() override { DeviceClock::Reset(); }
  void TearDown() override { DeviceClock::Reset(); }
};

TEST_F(DeviceClockTest, ResetGivesTheDefaultVirtualInstantInUtc) {
  // The zone and the instant are both moved off their defaults first, otherwise the checks after
  // Reset would prove nothing.
  DeviceClock::SetTimeZone(std::make_shared<EuropeanDstTimeZone>(60));
  DeviceClock::Advance(kNanosPerHour);
  DeviceClock::Reset();
  EXPECT_TRUE(DeviceClock::IsVirtual());
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2026, 1, 5, 12));
  EXPECT_EQ(DeviceClock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DeviceClock::Now(), DateTime(2026, 1, 5, 12));
  EXPECT_EQ(DeviceClock::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DeviceClock::Zone().Name(), "UTC");
}

TEST_F(DeviceClockTest, AdvanceIsExactInTicks) {
  struct Case {
    int frames;
    int64_t nanosPerFrame;
    int64_t ticks;
  };
  // One tick is 100 ns, and the part below a tick must carry over between frames. Cutting each
  // 16,666,667 ns frame to 166,666 ticks would leave the million-frame row 670,000 ticks, or 67
  // ms, short.
  const Case cases[] = {
      {15, 16'666'667, 2'500'000},                // 250000005 ns
      {60, 16'666'667, 10'000'000},               // 1000000020 ns
      {3, 33, 0},                                 // 99 ns stay below one tick
      {4, 33, 1},                                 // 132 ns
      {1'000'000, 16'666'667, 166'666'670'000},   // a long session does not drift
      {7, 0, 0},
  };
  for (const Case& c : cases) {
    // Also drops the carried nanoseconds. The 20 ns left by the 60-frame row would otherwise raise
    // the next row from 99 to 119 ns and produce a tick.
    DeviceClock::Reset();
    const DateTime start = DeviceClock::UtcNow();
    for (int i = 0; i < c.frames; ++i) DeviceClock::Advance(c.nanosPerFrame);
    EXPECT_EQ((DeviceClock::UtcNow() - start).Ticks(), c.ticks) << c.frames << " x " << c.nanosPerFrame;
  }
}

TEST_F(DeviceClockTest, AdvanceIgnoresNegativeStepsAndSaturates) {
  Log::Clear();
  const DateTime start = DeviceClock::UtcNow();
  DeviceClock::Advance(-5);
  EXPECT_EQ(DeviceClock::UtcNow(), start);
  EXPECT_TRUE(Log::Contains("DeviceClock: ignoring a negative advance"));
  // With one tick of room left, each huge step below has to stop at the maximum instead of
  // wrapping round.
  DeviceClock::SetVirtual(DateTime::MaxValue.AddTicks(-1));
  DeviceClock::Advance(INT64_MAX);
  DeviceClock::Advance(INT64_MAX);
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime::MaxValue);
}

TEST_F(DeviceClockTest, SetVirtualRestartsTheSubTickRemainder) {
  DeviceClock::Advance(99);
  DeviceClock::SetVirtual(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  // If the earlier 99 ns had survived SetVirtual, this 1 ns would complete a tick and the
  // comparison would fail.
  DeviceClock::Advance(1);
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2030, 1, 1));
}

TEST_F(DeviceClockTest, LocalTimeFollowsTheZoneAcrossDaylightSaving) {
  DeviceClock::SetTimeZone(std::make_shared<EuropeanDstTimeZone>(60));
  // Europe switches at 01:00 UTC on this day. At 00:30 UTC the offset is still one hour and the
  // wall clock reads 01:30. An hour later the offset is two hours, so it reads 03:30 and skips the
  // hour from 02:00.
  DeviceClock::SetVirtual(DateTime(2026, 3, 29, 0, 30, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(DeviceClock::Now(), DateTime(2026, 3, 29, 1, 30));
  EXPECT_FALSE(DeviceClock::IsDaylightSavingTime());
  DeviceClock::Advance(kNanosPerHour);
  EXPECT_EQ(DeviceClock::Now(), DateTime(2026, 3, 29, 3, 30));
  EXPECT_TRUE(DeviceClock::IsDaylightSavingTime());
  EXPECT_EQ(DeviceClock::UtcOffset(DeviceClock::UtcNow()), TimeSpan(0, 2, 0, 0));
}

TEST_F(DeviceClockTest, ConversionsFollowTheKind) {
  // The argument is the standard offset in minutes. In July daylight saving makes it -240, so
  // 16:00 UTC is 12:00 local.
  DeviceClock::SetTimeZone(std::make_shared<UsDstTimeZone>(-300));
  const DateTime utc(2026, 7, 4, 16, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(2026, 7, 4, 12, 0, 0, 0, DateTimeKind::Local);
  const DateTime unspecified(2026, 7, 4, 12);

  EXPECT_EQ(DeviceClock::ToLocal(utc), local);
  EXPECT_EQ(DeviceClock::ToLocal(utc).Kind(), DateTimeKind::Local);
  EXPECT_EQ(DeviceClock::ToLocal(local), local);                             // already local
  EXPECT_EQ(DeviceClock::ToLocal(unspecified), DateTime(2026, 7, 4, 8));     // read as UTC
  EXPECT_EQ(DeviceClock::ToUtc(local), utc);
  EXPECT_EQ(DeviceClock::ToUtc(local).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DeviceClock::ToUtc(utc), utc);                                   // already UTC
  EXPECT_EQ(DeviceClock::ToUtc(unspecified), utc);                           // read as local
  // January uses the standard offset, so local midnight of the first day is 05:00 UTC.
  EXPECT_EQ(DeviceClock::ToUtc(DateTime(0, DateTimeKind::Local)), DateTime(0).AddHours(5));
  EXPECT_EQ(DeviceClock::ToLocal(DateTime::MinValue), DateTime::MinValue);   // saturates
}

TEST_F(DeviceClockTest, SetLocalNowGoesThroughTheZone) {
  DeviceClock::SetTimeZone(std::make_shared<EuropeanDstTimeZone>(60));
  DeviceClock::SetLocalNow(DateTime(2026, 7, 1, 12));
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2026, 7, 1, 10));
  EXPECT_EQ(DeviceClock::Now(), DateTime(2026, 7, 1, 12));
  // A wall time in the spring-forward gap lands on the hour after it.
  DeviceClock::SetLocalNow(DateTime(2026, 3, 29, 2, 30));
  EXPECT_EQ(DeviceClock::Now(), DateTime(2026, 3, 29, 3, 30));
  // The fall-back hour is taken in standard time, the second of its two passes.
  DeviceClock::SetLocalNow(DateTime(2026, 10, 25, 2, 30));
  // The first pass through 02:30, still in summer time, would have been 00:30 UTC.
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2026, 10, 25, 1, 30));
}

TEST_F(DeviceClockTest, SetVirtualConvertsALocalInstant) {
  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(120));
  DeviceClock::SetVirtual(DateTime(2026, 5, 1, 12, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2026, 5, 1, 10));
}

TEST_F(DeviceClockTest, AMissingZoneIsRefused) {
  Log::Clear();
  // Uses a zone other than the default, so the name check tells keeping the current zone apart
  // from falling back to UTC.
  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(60));
  DeviceClock::SetTimeZone(nullptr);
  EXPECT_EQ(DeviceClock::Zone().Name(), "UTC+01:00");
  EXPECT_TRUE(Log::Contains("DeviceClock: no time zone given"));
}

TEST_F(DeviceClockTest, RealClockReadsTheSystemClock) {
  DeviceClock::UseRealClock();
  EXPECT_FALSE(DeviceClock::IsVirtual());
  // Has whole-second precision and is read a moment before the clock, so the last check allows a
  // minute of difference in either direction.
  const DateTime system = DateTime::FromUnixSeconds(std::time(nullptr));
  const DateTime before = DeviceClock::UtcNow();
  // A day is far more than the one-hour limit below, so an Advance that did move the real clock
  // could not go unnoticed.
  DeviceClock::Advance(kNanosPerHour * 24);  // no effect on the real clock
  EXPECT_LT(DeviceClock::UtcNow() - before, TimeSpan(0, 1, 0, 0));
  EXPECT_LT((before - system).Ticks() < 0 ? -(before - system) : before - system, TimeSpan(0, 0, 1, 0));
}

}  // namespace
}  // namespace engine

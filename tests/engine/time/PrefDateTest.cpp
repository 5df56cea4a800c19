/*
 * Covers PrefDate, which packs a DateTime into one signed 64-bit number and writes that number as
 * decimal text. The low 62 bits hold ticks, bit 62 marks UTC, and the top bit marks local time.
 * Local values are stored as their UTC instant, so writing and reading both go through the zone
 * set on DeviceClock, while the other kinds bypass it. FromBinary answers MinValue for ticks out
 * of range, whereas FromText returns an empty optional. The fixture resets the shared clock around
 * each test.
 */
#include "engine/time/PrefDate.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/EuropeanDstTimeZone.h"
#include "engine/time/FixedOffsetTimeZone.h"

namespace engine {
namespace {

constexpr int64_t kTicks20260105Noon = 639'032'112'000'000'000;
// Equal in value to kTicksCeiling but different in role: this one is a flag, the other is the
// amount added to wrap negative ticks into the low 62 bits.
constexpr int64_t kUtcBit = int64_t{1} << 62;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

class PrefDateTest : public ::testing::Test {
 protected:
  void SetUp() override { DeviceClock::Reset(); }
  void TearDown() override { DeviceClock::Reset(); }
};

TEST_F(PrefDateTest, KnownBinaryValues) {
  const DateTime utc(kTicks20260105Noon, DateTimeKind::Utc);
  EXPECT_EQ(PrefDate::ToBinary(utc), kTicks20260105Noon | kUtcBit);
  // This is 639,032,112,000,000,000 + 2^62. The exact text matters because stored values have to
  // stay readable.
  EXPECT_EQ(PrefDate::ToText(utc), "5250718130427387904");
  EXPECT_EQ(PrefDate::ToBinary(DateTime(kTicks20260105Noon)), kTicks20260105Noon);
  EXPECT_EQ(PrefDate::ToText(DateTime::MinValue), "0");

  // Local 13:00 at UTC+1 is stored as the 12:00 UTC instant with the top bit set.
  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(60));
  const DateTime local(2026, 1, 5, 13, 0, 0, 0, DateTimeKind::Local);
  EXPECT_LT(PrefDate::ToBinary(local), 0);
  // The top bit is worth -2^63, so the number is 639,032,112,000,000,000 - 2^63.
  EXPECT_EQ(PrefDate::ToText(local), "-8584339924854775808");
  // The reset clock stands at 12:00 UTC, which this zone shows as 13:00 local, so Now is the same
  // instant.
  EXPECT_EQ(PrefDate::ToBinary(DeviceClock::Now()), PrefDate::ToBinary(local));
}

TEST_F(PrefDateTest, UnspecifiedAndUtcRoundTripUnchanged) {
  // A zone away from UTC would shift the ticks if either kind were wrongly converted.
  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(-300));
  const DateTime dates[] = {DateTime::MinValue,
                            DateTime::MaxValue,
                            DateTime(kTicks20260105Noon),
                            DateTime(0, DateTimeKind::Utc),
                            DateTime(DateTime::MaxTicks, DateTimeKind::Utc),
                            DateTime(kTicks20260105Noon + 1, DateTimeKind::Utc)};
  for (const DateTime& date : dates) {
    const std::optional<DateTime> read = PrefDate::FromText(PrefDate::ToText(date));
    ASSERT_TRUE(read) << PrefDate::ToText(date);
    EXPECT_EQ(read->Ticks(), date.Ticks());
    EXPECT_EQ(read->Kind(), date.Kind());
    EXPECT_EQ(PrefDate::FromBinary(PrefDate::ToBinary(date)).Kind(), date.Kind());
  }
}

TEST_F(PrefDateTest, LocalTimeWrittenInWinterKeepsItsInstantInSummer) {
  DeviceClock::SetTimeZone(std::make_shared<EuropeanDstTimeZone>(60));
  DeviceClock::SetLocalNow(DateTime(2026, 1, 5, 12));
  // Now supplies the local kind. The value passed to SetLocalNow has none, and written directly it
  // would be stored without any zone conversion.
  const DateTime written = DeviceClock::Now();
  const std::string text = PrefDate::ToText(written);

  // Moves from 11:00 UTC on January 5 to July 4, where the zone's offset is two hours instead of
  // one.
  DeviceClock::Advance(180 * 24 * 3'600'000'000'000);  // into summer time
  ASSERT_TRUE(DeviceClock::IsDaylightSavingTime());
  const std::optional<DateTime> read = PrefDate::FromText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Kind(), DateTimeKind::Local);
  EXPECT_EQ(DeviceClock::ToUtc(*read), DateTime(2026, 1, 5, 11));
  // The offset comes from the stored instant, not from the current date. Using today's two hours
  // would give 13:00.
  EXPECT_EQ(*read, DateTime(2026, 1, 5, 12));  // the winter instant in its own offset
  // A summer time written now reads back in summer time.
  const std::optional<DateTime> summer = PrefDate::FromText(PrefDate::ToText(DeviceClock::Now()));
  ASSERT_TRUE(summer);
  EXPECT_EQ(*summer, DeviceClock::Now());
}

TEST_F(PrefDateTest, LocalTimeReadsBackAsTheSameInstantAfterTheOffsetChanged) {
  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(60));
  const DateTime written(2026, 1, 5, 13, 0, 0, 0, DateTimeKind::Local);  // 12:00 UTC
  const std::string text = PrefDate::ToText(written);

  DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(120));
  const std::optional<DateTime> read = PrefDate::FromText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, DateTime(2026, 1, 5, 14));
  EXPECT_EQ(read->Kind(), DateTimeKind::Local);
}

TEST_F(PrefDateTest, LocalTimesAtTheEndsOfTheRangeRoundTrip) {
  struct Case {
    int offsetMinutes;
    DateTime local;
  };
  // Each of these local times is valid, but its UTC instant falls outside the DateTime range,
  // before the start or past the end. Clamping that instant when writing would lose the original
  // time.
  const Case cases[] = {
      {60, DateTime(0, DateTimeKind::Local)},  // its instant lies before 0001-01-01
      {60, DateTime(TimeSpan::TicksPerMinute, DateTimeKind::Local)},
      {-300, DateTime(DateTime::MaxTicks, DateTimeKind::Local)},
      {840, DateTime(0, DateTimeKind::Local)},
  };
  for (const Case& c : cases) {
    DeviceClock::SetTimeZone(std::make_shared<FixedOffsetTimeZone>(c.offsetMinutes));
    const int64_t binary = PrefDate::ToBinary(c.local);
    EXPECT_LT(binary, 0);
    const int64_t utcTicks = c.local.Ticks() - c.offsetMinutes * TimeSpan::TicksPerMinute;
    // Midnight of the first day at UTC+1 is -36,000,000,000 ticks. Adding 2^62 keeps it positive
    // and below bit 62, so it cannot be confused with the UTC flag. Instants past the maximum
    // still fit in 62 bits and are stored as they are.
    const uint64_t stored = static_cast<uint64_t>(utcTicks < 0 ? utcTicks + kTicksCeiling : utcTicks);
    EXPECT_EQ(binary, static_cast<int64_t>(stored | uint64_t{1} << 63));  // bit 62 stays clear
    const DateTime read = PrefDate::FromBinary(binary);
    EXPECT_EQ(read.Ticks(), c.local.Ticks()) << c.offsetMinutes;
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  }
}

TEST_F(PrefDateTest, BitsOutsideTheDateRange) {
  const int64_t pastMax = DateTime::MaxTicks + 1;
  // Wrapped negative ticks sit just below 2^62, and an offset of 14 hours must still be readable
  // there. A full day below is too far to be such a value and is refused.
  const int64_t localFarFuture = static_cast<int64_t>(static_cast<uint64_t>(kTicksCeiling - TimeSpan::TicksPerDay) |
                                                      (uint64_t{1} << 63));
  for (int64_t binary : {pastMax, pastMax | kUtcBit, localFarFuture}) {
    EXPECT_EQ(PrefDate::FromBinary(binary), DateTime::MinValue) << binary;
    // The text is a well-formed number, so the refusal comes from its range and not its digits.
    EXPECT_FALSE(PrefDate::FromText(std::to_string(binary))) << binary;
  }
  // The lowest int64 is local with zero ticks.
  const std::optional<DateTime> lowest = PrefDate::FromText("-9223372036854775808");
  ASSERT_TRUE(lowest);
  EXPECT_EQ(*lowest, DateTime::MinValue);
  EXPECT_EQ(lowest->Kind(), DateTimeKind::Local);
}

TEST_F(PrefDateTest, JunkTextsGiveNulloptAndLogNothing) {
  Log::Clear();
  // The number must fill the whole text, with no spaces, plus sign, separators or exponent. The
  // two 19-digit rows lie one beyond each end of int64, so they must be refused instead of
  // wrapping or clamping.
  const char* junk[] = {"",    " ",    " 123",   "123 ",  "+123", "12a", "abc", "1e5", "1.0", "0x10", "-", "--1",
                        "1 2", "1,000", "9223372036854775808", "-9223372036854775809", "99999999999999999999",
                        "\xd9\xa1\xd9\xa2"};
  for (const char* text : junk) EXPECT_FALSE(PrefDate::FromText(text)) << '"' << text << '"';
  // The length of 3 includes the NUL, which counts as a trailing character that is not a digit.
  EXPECT_FALSE(PrefDate::FromText(std::string_view("12\0", 3)));
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(PrefDateTest, TextIsPlainDecimal) {
  EXPECT_EQ(PrefDate::FromText("0"), DateTime::MinValue);
  // Leading zeros are accepted and do not switch the number to octal.
  EXPECT_EQ(PrefDate::FromText("007"), DateTime(7));
  const std::optional<DateTime> utc = PrefDate::FromText("5250718130427387904");
  ASSERT_TRUE(utc);
  EXPECT_EQ(*utc, DateTime(kTicks20260105Noon));
  EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace engine

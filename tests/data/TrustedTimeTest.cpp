/*
 * Checks a clock that counts on from the device time until a server answer replaces its base,
 * along with the static helpers that read it. The fixture starts the clock component against a
 * fake server, and the tests advance frames and counted seconds by hand, then let the network
 * settle before they look at the result. Timestamp, trust and refresh interval are static, so a
 * test that changes them has to put them back or reset them.
 */
#include <gtest/gtest.h>

#include "data/TrustedTime.h"
#include "engine/core/GameObject.h"
#include "engine/time/DeviceClock.h"
#include "support/BackendTest.h"

using engine::Log;
using Route = FakeNakamaServer::Route;
using Mode = FakeNakamaServer::Mode;

namespace {

class TrustedTimeTest : public BackendTest {
 protected:
  static int64_t DeviceSeconds() { return engine::DeviceClock::UtcNow().ToUnixSeconds(); }
  TrustedTime* StartClock() { return engine::GameObject::Create("TrustedTime")->AddComponent<TrustedTime>(); }
};

TEST_F(TrustedTimeTest, NothingCountsWithoutAnInstance) {
  EXPECT_EQ(TrustedTime::Timestamp(), 0);
  EXPECT_FALSE(TrustedTime::Trusted());
}

TEST_F(TrustedTimeTest, StartsAtTheDeviceTimeAndAsksTheServerOnTheFirstFrame) {
  // A fixed server epoch shows in the timestamp where the count comes from: 2'000'000'000 plus the
  // 3 seconds stepped below gives 2'000'000'003.
  server().SetEpochSeconds(2'000'000'000);
  TrustedTime* clock = StartClock();
  EXPECT_EQ(clock->ServerEndpoint, "http://127.0.0.1:" + std::to_string(server().port()) + "/v2/server_time");
  EXPECT_EQ(TrustedTime::Timestamp(), DeviceSeconds());
  EXPECT_FALSE(TrustedTime::Trusted());
  Step();
  EXPECT_EQ(TrustedTime::Timestamp(), DeviceSeconds()) << "the count folds into the base when it asks";
  StepSeconds(3);  // while the answer is on its way
  DrainNetwork();
  EXPECT_TRUE(TrustedTime::Trusted());
  EXPECT_EQ(server().Count(Route::ServerTime), 1);
  // Server time plus the seconds counted since the request (a float count, truncated).
  EXPECT_NEAR(static_cast<double>(TrustedTime::Timestamp()), 2'000'000'003.0, 1.0);
  // 100 seconds is far below the refresh interval, so the count moves on without a second request.
  StepSeconds(100);
  EXPECT_NEAR(static_cast<double>(TrustedTime::Timestamp()), 2'000'000'103.0, 1.0);
  EXPECT_EQ(server().Count(Route::ServerTime), 1);
}

TEST_F(TrustedTimeTest, AsksAgainEveryFourHoursOfCountedTime) {
  StartClock();
  Step();
  Settle();
  // Shortened only after the first answer is in, so the 61 seconds below pass the limit once and
  // bring the request count from 1 to 2.
  TrustedTime::ServerRefreshInSec = 60;  // a shorter interval keeps the test quick
  StepSeconds(61);
  Settle();
  EXPECT_EQ(server().Count(Route::ServerTime), 2);
  // The interval is static, so it goes back to four hours (4 * 3600) instead of staying at 60 for
  // whatever runs next.
  TrustedTime::ServerRefreshInSec = 14400;
}

TEST_F(TrustedTimeTest, BadAnswersAreLoggedAndTheCountGoesOn) {
  for (Mode mode : {Mode::Fail, Mode::Garbage, Mode::WrongShape}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Cleared each round, so the error found below must come from this mode and not from an
    // earlier one.
    Log::Clear();
    TrustedTime::ResetStatics();
    server().SetMode(Route::ServerTime, mode);
    StartClock();
    Step();
    Settle();
    EXPECT_TRUE(Log::Contains("ERROR in Trusted Time."));
    EXPECT_FALSE(TrustedTime::Trusted());
    // The two sides read the time separately and may fall on either side of a full second, hence
    // the tolerance of 1.
    EXPECT_NEAR(static_cast<double>(TrustedTime::Timestamp()), static_cast<double>(DeviceSeconds()), 1.0);
    RestartGame();
  }
}

TEST_F(TrustedTimeTest, OneInstanceRunsTheCount) {
  TrustedTime* first = StartClock();
  engine::GameObject* second = engine::GameObject::Create("Second");
  second->AddComponent<TrustedTime>();
  Step();
  EXPECT_EQ(engine::Objects::Find("Second"), nullptr) << "the second copy removes itself";
  EXPECT_NE(first->gameObject(), nullptr);
}

TEST_F(TrustedTimeTest, ExpiryFormattingAndDeveloperShifts) {
  StartClock();
  // No frame runs in this test, so the count stands still and exact comparisons with this value
  // hold.
  int64_t now = TrustedTime::Timestamp();
  // The boundary is exclusive: a time equal to now still counts, one second earlier has expired.
  EXPECT_FALSE(TrustedTime::IsExpired(now));
  EXPECT_TRUE(TrustedTime::IsExpired(now - 1));
  EXPECT_EQ(TrustedTime::TimestampFromNow(30), now + 30);
  EXPECT_EQ(TrustedTime::TimestampFromNow(engine::TimeSpan(0, 1, 0, 0)), now + 3600);
  EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(now - 50, "HH:mm:ss"), "00:00:00");
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5; a time already past, as in the line above, stops at
  // zero.
  EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(now + 3725, "HH:mm:ss"), "01:02:05");
  EXPECT_EQ(TrustedTime::ToString(0, "yyyy-MM-dd"), "1970-01-01");
  TrustedTime::DEBUG_addHours(2);
  EXPECT_EQ(TrustedTime::Timestamp(), now + 7200);
  EXPECT_TRUE(TrustedTime::DebugUsed());
  TrustedTime::DEBUG_resetTime();
  EXPECT_EQ(TrustedTime::Timestamp(), now);
  // Resetting takes back the shift but not the mark that a shift was once used.
  EXPECT_TRUE(TrustedTime::DebugUsed());
}

}  // namespace

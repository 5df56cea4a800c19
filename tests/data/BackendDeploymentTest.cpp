// What the game does with a deployment that lacks what it adds to a stock server, with a server
// that refuses a write for another reason than its version, and with no server at all.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "data/TrustedTime.h"
#include "engine/time/DeviceClock.h"
#include "support/ClosedPort.h"
#include "support/FakeNakamaServer.h"
#include "tests/data/StartupFixture.h"

using engine::Log;
using engine::LogLevel;
using Route = FakeNakamaServer::Route;
using Mode = FakeNakamaServer::Mode;

namespace {

int CountAt(LogLevel level, const std::string& text) {
  int n = 0;
  for (const engine::LogEntry& e : Log::Entries()) n += e.level == level && e.message.find(text) != std::string::npos;
  return n;
}

class BackendDeploymentTest : public BackendTest {
 protected:
  // Virtual seconds in quarter-second steps, answers arriving as they come.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      StepSeconds(0.25);
      Settle();
    }
  }
};

TEST_F(BackendDeploymentTest, APermissionDeniedWriteIsOneErrorWithoutConflictHandling) {
  StartAll();
  StepSeconds(16);
  std::string uid = session().UserId();
  // The server keeps this record itself: clients may read it but not write it.
  server().PutObject(uid, "GameData", R"({"Level":2})", 1, 0);
  int reads = server().Count(Route::StorageRead), writes = server().Count(Route::StorageWrite);
  int logins = server().Count(Route::Authenticate);
  Log::Clear();
  DataManager::Get<Game::Scripts::Data::GameData>()->Level = 5;
  DataManager::Get<Game::Scripts::Data::GameData>()->Save();
  Play(20);
  EXPECT_EQ(server().Count(Route::StorageWrite), writes + 1) << "not retried";
  EXPECT_EQ(server().Count(Route::StorageRead), reads) << "no conflict read";
  EXPECT_EQ(server().Count(Route::Authenticate), logins);
  EXPECT_EQ(CountAt(LogLevel::Error, "[Nakama] Failed to write."), 1);
  EXPECT_EQ(CountAt(LogLevel::Error, "Storage write rejected - permission denied."), 1);
  EXPECT_FALSE(Log::Contains("Version Mismatch"));
  EXPECT_EQ(server().GetObject(uid, "GameData")->value, R"({"Level":2})");
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::GameData>()->Level, 5) << "the player keeps the level";
}

TEST_F(BackendDeploymentTest, WithoutTheAnalyticsCallTheAssociationIsSkippedWithOneWarning) {
  server().SetRpcDeployed(FakeNakamaServer::kAssociateAnalyticsId, false);
  StartSession();
  Settle();
  ASSERT_TRUE(session().IsUserAuthenticated());
  for (int i = 0; i < 3; ++i) {
    session().ReAuthenticate();
    Settle();
  }
  EXPECT_EQ(server().Count(Route::Authenticate), 4);
  EXPECT_EQ(server().RpcIds(), (std::vector<std::string>{"associate_analytics_id"})) << "asked once";
  EXPECT_EQ(CountAt(LogLevel::Warning, "does not provide the call \"associate_analytics_id\""), 1);
  EXPECT_EQ(CountAt(LogLevel::Error, ""), 0);
  EXPECT_TRUE(session().IsUserAuthenticated());
}

TEST_F(BackendDeploymentTest, WithoutTheTimeServiceTheClockKeepsTheDeviceTimeAndAsksEveryFourHours) {
  server().SetTimeServiceDeployed(false);
  engine::GameObject::Create("TrustedTime")->AddComponent<TrustedTime>();
  StartAll();
  Play(600);
  EXPECT_EQ(server().Count(Route::ServerTime), 1);
  EXPECT_EQ(CountAt(LogLevel::Error, "ERROR in Trusted Time. HTTP 404"), 1);
  EXPECT_FALSE(TrustedTime::Trusted());
  EXPECT_NEAR(static_cast<double>(TrustedTime::Timestamp()),
              static_cast<double>(engine::DeviceClock::UtcNow().ToUnixSeconds()), 1.0);
  EXPECT_EQ(server().Count(Route::Authenticate), 1) << "the session does not depend on it";
  EXPECT_EQ(server().RefusedTokens(), 0);
}

TEST_F(BackendDeploymentTest, AnUnreachableServerIsOneWarningUntilItAnswers) {
  settings().requestTimeoutSeconds = 0.05;
  ApplySettings();
  server().SetMode(Route::Authenticate, Mode::Stall);
  StartSession();
  Play(300);  // several retries, each timing out
  EXPECT_GE(server().Count(Route::Authenticate), 5);
  EXPECT_EQ(CountAt(LogLevel::Warning, "[Nakama] Failed to log in. \n"), 1);
  EXPECT_EQ(CountAt(LogLevel::Error, "Failed to log in"), 0);
  // It answers (with a refusal): that is an error as before, and the next silence warns again.
  server().ReleaseStalls();
  server().SetMode(Route::Authenticate, Mode::Fail);
  Play(130);
  EXPECT_GE(CountAt(LogLevel::Error, "[Nakama] Failed to log in. \n"), 1);
  server().SetMode(Route::Authenticate, Mode::Stall);
  Play(260);
  EXPECT_EQ(CountAt(LogLevel::Warning, "[Nakama] Failed to log in. \n"), 2);
  server().ReleaseStalls();
  Play(130);
  EXPECT_TRUE(session().IsUserAuthenticated());
}

class OfflineDesktopTest : public StartupFixture {};

// The desktop default: the device reports a network, no server answers. The start and a
// minute of play log the two failures once each, as warnings.
TEST_F(OfflineDesktopTest, NoServerIsTwoWarningsAndNoErrors) {
  ClosedPort closed;
  settings().port = closed.port();
  settings().timeServerPort = closed.port();
  ApplySettings();
  ASSERT_TRUE(StartToMenu());
  RunUntil([] { return false; }, 60);
  EXPECT_GE(NakamaManager::Instance()->server->AuthenticationAttempts(), 4) << "it kept trying";
  EXPECT_EQ(CountAt(LogLevel::Warning, "[Nakama] Failed to log in. \n"), 1);
  EXPECT_EQ(CountAt(LogLevel::Warning, "ERROR in Trusted Time."), 1);
  EXPECT_EQ(CountAt(LogLevel::Error, "Failed to log in"), 0);
  EXPECT_EQ(CountAt(LogLevel::Error, "Trusted Time"), 0);
}

}  // namespace

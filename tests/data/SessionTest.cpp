/*
 * Drives a login session through start, restart, renewal, failure and disposal against a fake
 * server. A test first sets the server's modes or the settings, then calls StartSession, which
 * returns before a login is answered, lets the answers in with Settle or DrainNetwork, and
 * compares the session, the stored preferences, the log and the server's request counts.
 * RestartGame ends the running session but keeps the preferences and the server's counters, so a
 * count is a total over the whole test unless a baseline is subtracted. The last test runs the
 * session's timer alone, with no backend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/NakamaLoginState.h"
#include "data/NakamaManager.h"
#include "data/NakamaServer.h"
#include "data/NakamaTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Network.h"
#include "engine/core/Time.h"
#include "engine/time/DeviceClock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "engine/util/Guid.h"
#include "support/BackendTest.h"

using engine::Log;
using engine::Prefs;
using Route = FakeNakamaServer::Route;
using Mode = FakeNakamaServer::Mode;

namespace {

class SessionTest : public BackendTest {
 protected:
  // Unscaled time in seconds, so a measured wait does not depend on the game's time scale.
  double Now() const { return static_cast<double>(engine::Time::UnscaledTimeNs()) * 1e-9; }
  // Steps frames until the session sends its next request; the virtual seconds waited.
  double WaitForNextAttempt(double maxSeconds = 200) {
    // A request already in flight on entry gives a wait of 0, so the previous attempt must be
    // drained first. The 200 s limit lies above the longest retry wait of 120 s; a session that
    // sends nothing returns about 200 and fails the caller's comparison.
    double start = Now();
    while (engine::HttpClient::InFlight() == 0 && Now() - start < maxSeconds) Step();
    // Read before the drain, so frames spent on the answer do not count as waiting. The drain then
    // finishes this attempt, which lets the next call measure from its end.
    double waited = Now() - start;
    DrainNetwork();
    return waited;
  }
  void ExpectTokenNeverLogged() {
    std::string token = Prefs::GetString("nakama.token");
    // An empty token would be found at position 0 of any message and make the searches below
    // meaningless. The assertion leaves only this helper, not the calling test.
    ASSERT_FALSE(token.empty());
    for (const engine::LogEntry& e : Log::Entries()) {
      EXPECT_EQ(e.message.find(token), std::string::npos) << e.message;
      // The last segment, with its dot, is searched on its own, so a message that cuts off the
      // front of the token is caught too. A token without a dot would make substr throw.
      EXPECT_EQ(e.message.find(token.substr(token.rfind('.'))), std::string::npos) << e.message;
    }
  }
};

TEST_F(SessionTest, FirstStartLogsTheDeviceInAndStoresTheToken) {
  NakamaManager* manager = StartSession();
  NakamaServer& s = *manager->server;
  EXPECT_TRUE(engine::Guid::IsGuid(s.DeviceId()));
  EXPECT_TRUE(Log::Contains("[Nakama] Created new device id: " + NakamaLoginState::Masked(s.DeviceId())));
  // The device id is stored at once, before the login is answered, so a start cut short here would
  // still leave the same id for the next one.
  EXPECT_EQ(Prefs::GetString("nakama.login_state"), R"({"DeviceID":")" + s.DeviceId() + R"("})");
  EXPECT_EQ(s.UserId(), "") << "no session yet";
  EXPECT_FALSE(s.IsInitFinished());
  Settle();
  EXPECT_TRUE(s.IsUserAuthenticated());
  EXPECT_TRUE(s.IsInitFinished());
  EXPECT_EQ(server().Count(Route::Authenticate), 1);
  EXPECT_EQ(server().LastPath(Route::Authenticate), "/v2/account/authenticate/device?create=true");
  // HTTP Basic joins user name and password with a colon. The server key is the user name and the
  // password is empty, which leaves the colon at the end.
  EXPECT_EQ(server().LastAuthorization(Route::Authenticate), "Basic " + engine::Base64::Encode("defaultkey:"));
  EXPECT_NE(server().LastBody(Route::Authenticate).find(s.DeviceId()), std::string::npos);
  EXPECT_EQ(s.UserId(), server().UserIdForDevice(s.DeviceId()));
  EXPECT_TRUE(Log::Contains("[Nakama] Logged in with id. " + s.UserId()));
  // The whole list is compared, so a second call or a different one after the login fails here as
  // well.
  EXPECT_EQ(server().RpcIds(), (std::vector<std::string>{"associate_analytics_id"}));
  ExpectTokenNeverLogged();
}

TEST_F(SessionTest, ASecondStartWithAnUnexpiredTokenSendsNoLogin) {
  StartSession();
  Settle();
  std::string userId = session().UserId();
  RestartGame();
  int finished = 0;
  NakamaManager* manager = StartSession();
  EXPECT_TRUE(manager->server->IsInitFinished()) << "finished before the start returned";
  EXPECT_TRUE(manager->server->IsUserAuthenticated());
  // Subscribed after init has finished, and checked before Settle runs a frame: the count of 1 can
  // only come from a call made inside the subscription itself.
  manager->server->SubscribeOnInitFinishedEvent([&] { ++finished; });
  EXPECT_EQ(finished, 1) << "a late listener is called at once";
  Settle();
  // The counter covers both starts, so 1 means the restart added nothing.
  EXPECT_EQ(server().Count(Route::Authenticate), 1) << "only the first start logged in";
  EXPECT_EQ(manager->server->UserId(), userId);
  EXPECT_TRUE(Log::Contains("[Nakama] Loaded device id: " + NakamaLoginState::Masked(manager->server->DeviceId())));
  // The device id logs the device in: like the token, it is never written out whole.
  for (const engine::LogEntry& e : Log::Entries()) {
    EXPECT_EQ(e.message.find(manager->server->DeviceId()), std::string::npos) << e.message;
  }
}

TEST_F(SessionTest, StoredTokensThatCannotBeUsedLeadToALogin) {
  // Three ways a stored token can be useless: its time has passed (1000 is an expiry in Unix
  // seconds, under 17 minutes into 1970), it has no token structure, or its payload lacks the
  // user.
  struct Case {
    const char* name;
    std::string token;
  } cases[] = {
      {"expired", FakeNakamaServer::MakeToken("someone", 1000)},
      {"not a JWT", "garbage-token"},
      {"payload without uid", "e30.eyJleHAiOjQxMDI0NDQ4MDB9.c2ln"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int before = server().Count(Route::Authenticate);
    // Written before the start because the session decides at its start whether a stored token
    // will do. This also overwrites the good token that the previous case left behind.
    Prefs::SetString("nakama.token", c.token);
    StartSession();
    Settle();
    // The server's counter keeps growing from case to case, hence the baseline taken at the top of
    // the loop.
    EXPECT_EQ(server().Count(Route::Authenticate), before + 1);
    EXPECT_TRUE(session().IsUserAuthenticated());
    EXPECT_NE(Prefs::GetString("nakama.token"), c.token);
    RestartGame();
  }
}

TEST_F(SessionTest, RefusedLoginsRetryWithADoublingWaitThatResetsWhileOffline) {
  server().SetMode(Route::Authenticate, Mode::Fail);
  int finished = 0;
  NakamaManager* manager = StartSession();
  manager->server->SubscribeOnInitFinishedEvent([&] { ++finished; });
  // The first answer must be in before any wait is measured; otherwise the first
  // WaitForNextAttempt would find that request still in flight and return about 0 instead of 4.
  DrainNetwork();
  EXPECT_TRUE(manager->server->IsInitFinished()) << "the first attempt ended, if badly";
  EXPECT_FALSE(manager->server->IsUserAuthenticated());
  EXPECT_TRUE(Log::Contains("[Nakama] Failed to log in. \n"));
  const double frame = 1.0 / 60;
  // After n failed attempts the wait is 2^(n+1) seconds, held at 120: the first failure gives 4,
  // the fifth 64, and the sixth would give 128 but stops at the limit. Two frames of tolerance
  // cover a timer that can fire only on a frame.
  for (double expected : {4.0, 8.0, 16.0, 32.0, 64.0, 120.0, 120.0}) {
    SCOPED_TRACE(expected);
    double waited = WaitForNextAttempt();
    EXPECT_NEAR(waited, expected, 2 * frame);
  }
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  // This wait was set by the last refusal while the network was still up, so losing the network
  // does not shorten it. Only the attempt at its end fails offline and brings the count back to 0.
  EXPECT_NEAR(WaitForNextAttempt(), 120.0, 2 * frame) << "the attempt that finds no network";
  EXPECT_EQ(manager->server->AuthenticationAttempts(), 0) << "an offline failure resets the count";
  EXPECT_NEAR(WaitForNextAttempt(), 2.0, 2 * frame) << "offline: every 2 s";
  engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Coming back online does not cut the pending wait short either. The attempt after these 2 s is
  // refused by the server, counts as the first failure again, and so the next wait is 4 s.
  EXPECT_NEAR(WaitForNextAttempt(), 2.0, 2 * frame) << "the last offline wait";
  EXPECT_NEAR(WaitForNextAttempt(), 4.0, 2 * frame) << "online again: from 4 s";
  server().SetMode(Route::Authenticate, Mode::Normal);
  WaitForNextAttempt();
  Settle();
  EXPECT_TRUE(manager->server->IsUserAuthenticated());
  EXPECT_EQ(manager->server->AuthenticationAttempts(), 0);
  // The listener has been subscribed since before the first answer, so it has lived through all
  // the failures, the offline spell and the final login.
  EXPECT_EQ(finished, 1) << "init-finished fires exactly once";
}

TEST_F(SessionTest, MalformedLoginAnswersAreFailedCalls) {
  for (Mode mode : {Mode::Garbage, Mode::WrongShape, Mode::Empty, Mode::Unauthenticated}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Without this the failure message of the previous mode would satisfy the log check below.
    Log::Clear();
    server().SetMode(Route::Authenticate, mode);
    StartSession();
    Settle();
    EXPECT_TRUE(session().IsInitFinished());
    EXPECT_FALSE(session().IsUserAuthenticated());
    EXPECT_TRUE(Log::Contains("Failed to log in."));
    // Preferences outlive the restart at the end of the loop, so a token stored by one bad answer
    // would also change how the next mode starts.
    EXPECT_FALSE(Prefs::HasKey("nakama.token"));
    EXPECT_EQ(session().Timer()->Pending(&session(), "ReAuthenticate"), 1) << "a retry is pending";
    RestartGame();
  }
}

TEST_F(SessionTest, AStalledLoginTimesOutAndTheGameGoesOn) {
  // The server holds its answer back, so the request's time limit is what ends the attempt. The
  // changed setting has to be applied before the session starts.
  settings().requestTimeoutSeconds = 0.2;
  ApplySettings();
  server().SetMode(Route::Authenticate, Mode::Stall);
  StartSession();
  Settle();
  EXPECT_TRUE(session().IsInitFinished());
  EXPECT_FALSE(session().IsUserAuthenticated());
  EXPECT_TRUE(Log::Contains("Failed to log in."));
}

TEST_F(SessionTest, AWrongServerKeyIsRefused) {
  settings().serverKey = "not-the-key";
  ApplySettings();
  StartSession();
  Settle();
  EXPECT_FALSE(session().IsUserAuthenticated());
  // Proves that the changed key was really sent, so the refusal is about the key and not about a
  // request that was never made.
  EXPECT_EQ(server().LastAuthorization(Route::Authenticate), "Basic " + engine::Base64::Encode("not-the-key:"));
  for (const engine::LogEntry& e : Log::Entries()) EXPECT_EQ(e.message.find("not-the-key"), std::string::npos);
}

TEST_F(SessionTest, ReAuthenticateDropsTheSessionAndLogsInAgain) {
  StartSession();
  Settle();
  session().ReAuthenticate();
  // Checked before Settle: the old session is gone as soon as the call returns, not when the new
  // login is answered.
  EXPECT_FALSE(session().IsUserAuthenticated());
  Settle();
  EXPECT_TRUE(session().IsUserAuthenticated());
  EXPECT_EQ(server().Count(Route::Authenticate), 2);
  // Each login arms a renewal. The second login must replace the first one's timer entry, or two
  // renewals would run side by side.
  EXPECT_EQ(session().Timer()->Pending(&session(), "RefreshSession"), 1) << "one renewal pending at a time";
  EXPECT_EQ(session().Timer()->Pending(&session(), "ReAuthenticate"), 0);
  // The second number decides. With 3 the session stays as it is; with 16 it is dropped inside the
  // call, so the check needs no Settle.
  session().HandleException(NakamaError{400, 3, "bad"});
  EXPECT_TRUE(session().IsUserAuthenticated()) << "only 13 and 16 re-authenticate";
  session().HandleException(NakamaError{401, 16, "expired"});
  EXPECT_FALSE(session().IsUserAuthenticated());
}

TEST_F(SessionTest, DisposeClearsTheSession) {
  StartSession();
  Settle();
  session().Dispose();
  EXPECT_FALSE(session().IsInitFinished());
  EXPECT_FALSE(session().IsUserAuthenticated());
  EXPECT_EQ(session().Client(), nullptr);
  // One frame for the engine to remove the timer's object before it is looked up by name.
  Step();
  EXPECT_EQ(engine::Objects::Find("NakamaTimer"), nullptr);
}

TEST_F(SessionTest, AMissingEnvironmentIsLoggedAndTheGameGoesOn) {
  // The only environment given is Staging while the session looks for Prod. With no server to log
  // in to, init must still finish, since other parts of the game may wait for it.
  settings().environments = {NakamaEnvironmentDefinition{NakamaEnvironmentType::Staging, "http", "127.0.0.1", 1, "k"}};
  ApplySettings();
  StartSession();
  Settle();
  EXPECT_TRUE(Log::Contains("No production server defined."));
  EXPECT_TRUE(Log::Contains("No environment found for the type of Prod"));
  EXPECT_TRUE(session().IsInitFinished());
  EXPECT_FALSE(session().IsUserAuthenticated());
}

TEST_F(SessionTest, ASessionAboutToExpireIsRenewedBeforeACall) {
  StartSession();
  Settle();
  ASSERT_TRUE(session().IsUserAuthenticated());
  EXPECT_EQ(session().Client()->Session()->Lifetime(), 60);
  EXPECT_EQ(session().Client()->Session()->RefreshMargin(), 12) << "a fifth of the token's own lifetime";
  EXPECT_EQ(server().Count(Route::Refresh), 0) << "a fresh 60 s token is used as it is";
  // Sends one call and returns its outcome. A missing answer leaves the optional empty, which
  // equals neither true nor false, so it fails both kinds of expectation below. The answer has to
  // arrive within Settle, while the local it writes to still exists.
  auto call = [&] {
    std::optional<bool> ok;
    session().Client()->Rpc("associate_analytics_id", "id", [&](NakamaResult<std::string> r) { ok = r.ok(); });
    Settle();
    return ok;
  };
  // 30 of 60 s are used and 30 remain, more than the margin of 12, so the call goes out with the
  // token as it is.
  StepSeconds(30);
  EXPECT_EQ(call(), true);
  EXPECT_EQ(server().Count(Route::Refresh), 0) << "half-way through its life a token needs no renewal";
  // Within the margin the call renews first; a refused renewal of a token that is still good
  // lets the call go on with it.
  session().Timer()->CancelCallback({&session(), "RefreshSession", nullptr});
  server().SetMode(Route::Refresh, Mode::Unauthenticated);
  int logins = server().Count(Route::Authenticate);
  // About 50 s are used now and 10 remain, inside the margin. The background renewal was cancelled
  // above, as it would otherwise have replaced the token before this call.
  StepSeconds(20);
  EXPECT_EQ(call(), true);
  EXPECT_EQ(server().Count(Route::Refresh), 1);
  EXPECT_EQ(server().Count(Route::Authenticate), logins) << "no login storm";
  // The refused renewal left the old token in place, still inside its margin, so this call tries
  // again and succeeds.
  server().SetMode(Route::Refresh, Mode::Normal);
  EXPECT_EQ(call(), true);
  EXPECT_EQ(server().Count(Route::Refresh), 2) << "renewed this time";
  EXPECT_EQ(server().Count(Route::Authenticate), logins);
  EXPECT_EQ(Prefs::GetString("nakama.token"), session().Client()->Session()->AuthToken()) << "the new token is kept";
  // An expired token that cannot be renewed: the call is refused and the session logs in again.
  int64_t now = engine::DeviceClock::UtcNow().ToUnixSeconds();
  // The first token ran out 10 s ago, the second would last another hour. Both are put straight
  // into the client, past the login.
  session().Client()->SetSession(NakamaSession::Restore(FakeNakamaServer::MakeToken(session().UserId(), now - 10),
                                                        FakeNakamaServer::MakeToken(session().UserId(), now + 3600)));
  EXPECT_EQ(call(), false);
  // The Settle inside the helper also lets the new login finish, so its result can be read at
  // once.
  EXPECT_EQ(server().Count(Route::Authenticate), logins + 1);
  EXPECT_TRUE(session().IsUserAuthenticated());
}

TEST_F(SessionTest, CallsAskedForTogetherShareOneRenewal) {
  StartSession();
  Settle();
  session().Timer()->CancelCallback({&session(), "RefreshSession", nullptr});
  // 5 s of the 60 remain, less than the margin of 12, so each of the four calls finds a token due
  // for renewal.
  StepSeconds(55);
  int answered = 0;
  for (int i = 0; i < 4; ++i) {
    // No frame passes between the four calls, so they are all asked for before the first renewal
    // can be answered. Each successful answer adds 1.
    session().Client()->Rpc("associate_analytics_id", "id", [&](NakamaResult<std::string> r) { answered += r.ok(); });
  }
  Settle();
  EXPECT_EQ(answered, 4);
  EXPECT_EQ(server().Count(Route::Refresh), 1);
}

// Ten minutes of play against the server's default tokens (60 s, refresh tokens 3,600 s), with
// the trusted clock running and a save every 20 s, against each way servers stamp a token's
// issue time: the session renews itself about once a minute, logs in once, and no call is refused.
class SessionGenerationsTest : public SessionTest,
                               public ::testing::WithParamInterface<FakeNakamaServer::IssueTime> {};

TEST_P(SessionGenerationsTest, TenMinutesWithShortTokensRenewAboutOnceAMinute) {
  server().SetIssueTime(GetParam());
  engine::GameObject::Create("TrustedTime")->AddComponent<TrustedTime>();
  StartAll();
  auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // Baseline, because the start itself may already write records to the cloud.
  int writes = server().Count(Route::StorageWrite);
  for (int second = 1; second <= 600; ++second) {
    StepSeconds(1);
    if (second % 20 == 0) {
      game->Level = second;
      game->Save();
    }
    Settle();
  }
  EXPECT_EQ(server().Count(Route::Authenticate), 1);
  // Renewing at the margin, 48 s into each 60 s token, gives 600 / 48 = 12.5 renewals; renewing at
  // the very end would give 10. The bounds leave room around both.
  EXPECT_GE(server().Count(Route::Refresh), 10);
  EXPECT_LE(server().Count(Route::Refresh), 14);
  EXPECT_EQ(server().RefusedTokens(), 0);
  // 600 s with a save at each multiple of 20 makes 30 writes.
  EXPECT_EQ(server().Count(Route::StorageWrite) - writes, 30) << "every save reached the cloud";
  EXPECT_EQ(nlohmann::json::parse(server().GetObject(session().UserId(), "GameData")->value)["Level"], 600);
  EXPECT_TRUE(session().IsUserAuthenticated());
  EXPECT_NEAR(static_cast<double>(session().Client()->Session()->Lifetime()), 60, 2);
  for (const engine::LogEntry& e : Log::Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

std::string GenerationName(const ::testing::TestParamInfo<FakeNakamaServer::IssueTime>& generation) {
  // Indexed by the enumerator's number, so the names must keep the enum's order and a new
  // enumerator needs an entry here. GoogleTest accepts only letters, digits and underscores in
  // them, and no duplicates.
  const char* names[] = {"NoIssueTime", "IssueTimeKeptOnRefresh", "FreshIssueTime"};
  return names[static_cast<int>(generation.param)];
}

INSTANTIATE_TEST_SUITE_P(ServerGenerations, SessionGenerationsTest,
                         ::testing::Values(FakeNakamaServer::IssueTime::None,
                                           FakeNakamaServer::IssueTime::KeptOnRefresh,
                                           FakeNakamaServer::IssueTime::Fresh),
                         GenerationName);

// A device clock an hour later than the server's (the trusted time not corrected: offline at
// first, or the player moved the clock): a token looks expired by the device's clock the
// moment it comes. A minute of it: one login, the renewals the token's lifetime asks for.
TEST_F(SessionTest, ADeviceClockAheadOfTheServerDoesNotLoopIntoLogins) {
  // A token made now runs out, by the server's clock, 60 s later, which the device sees as 59
  // minutes ago. With the time service absent as well, the trusted clock cannot correct this.
  server().SetClockSkew(-3600);
  server().SetTimeServiceDeployed(false);
  engine::GameObject::Create("TrustedTime")->AddComponent<TrustedTime>();
  StartSession();
  // 240 steps of 0.25 s make one minute. The short steps would show a login loop as a high count.
  for (int i = 0; i < 240; ++i) {
    StepSeconds(0.25);
    Settle();
  }
  EXPECT_EQ(server().Count(Route::Authenticate), 1);
  // With 60 s tokens the renewal falls due after 48 s; the next would come at about 96 s, beyond
  // this loop.
  EXPECT_EQ(server().Count(Route::Refresh), 1);
  EXPECT_TRUE(session().IsUserAuthenticated());
  // The player moves the clock a day forward while the game runs (the server's clock stays):
  // the session counts as run out, and one login follows.
  engine::DeviceClock::SetVirtual(engine::DeviceClock::UtcNow().AddTicks(86400 * engine::TimeSpan::TicksPerSecond));
  // The skew is relative to the device's clock. Moving that clock a day ahead needs another day of
  // skew, -90,000 s in all, to keep the server's time where it was.
  server().SetClockSkew(-3600 - 86400);
  int logins = server().Count(Route::Authenticate), refreshes = server().Count(Route::Refresh);
  for (int i = 0; i < 240; ++i) {
    StepSeconds(0.25);
    Settle();
  }
  EXPECT_EQ(server().Count(Route::Authenticate) - logins, 1);
  EXPECT_LE(server().Count(Route::Refresh) - refreshes, 1);
  // The session noticed the jump by itself; no call reached the server with a token it refused.
  EXPECT_EQ(server().RefusedTokens(), 0);
  EXPECT_TRUE(session().IsUserAuthenticated());
}

class NakamaTimerTest : public EngineTest {};

TEST_F(NakamaTimerTest, DueCallbacksRunInInsertionOrderAndPeriodicOnesEveryFrame) {
  auto* timer = engine::GameObject::Create("NakamaTimer")->AddComponent<NakamaTimer>();
  std::vector<std::string> calls;
  int target = 0;
  // b is added before a with the same delay, so an order by name would fail. The address of target
  // only identifies the owner; its value is not used.
  timer->DelayedCallback(0.5f, {&target, "b", [&] { calls.push_back("b"); }});
  timer->DelayedCallback(0.5f, {&target, "a", [&] { calls.push_back("a"); }});
  timer->UpdateCallback({&target, "tick", [&] { calls.push_back("tick"); }});
  Step(3);
  // Three frames are about 0.05 s, so neither delayed callback is due, while the periodic one has
  // run once a frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"tick", "tick", "tick"}));
  calls.clear();
  StepSeconds(0.5);
  // Due once and then gone, unlike the periodic callback.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b"), 1);
  auto b = std::find(calls.begin(), calls.end(), "b");
  auto a = std::find(calls.begin(), calls.end(), "a");
  EXPECT_LT(b, a) << "insertion order";
  // Owner and name are enough to find the entry, so the function can be null.
  timer->CancelCallback({&target, "tick", nullptr});
  calls.clear();
  Step(2);
  EXPECT_TRUE(calls.empty());
}

}  // namespace

/*
 * Checks the pieces between the game and its backend: turning an HTTP answer into a result or an
 * error code, working out how long session tokens stay good, choosing settings from built-in
 * defaults or a file, delivering HTTP results on a frame, and parsing deep links. Many cases are
 * table rows walked in one loop. The session tests build tokens with the fake server's MakeToken()
 * from a user, an expiry and an optional issue time, and the renewal test also shifts the device
 * clock between two tokens. The HTTP tests send real requests to the local machine and must step a
 * frame before a callback fires.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/BackendSettings.h"
#include "data/NakamaClient.h"
#include "data/NakamaSession.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineTest.h"
#include "support/FakeNakamaServer.h"

namespace {

using engine::HttpResponse;

// Status 200 counts as success only when the body is a JSON object. For an error status the code
// inside the body is used when there is one, as 400 with code 3 gives 3; otherwise the status is
// mapped, 401 to 16 and 500 to 13.
TEST(NakamaClientAnswers, ParseAnswerRules) {
  struct Case {
    const char* name;
    HttpResponse response;
    bool ok;
    // -1 means that no gRPC code applies, which holds for a success, an unusable body under status
    // 200 and a transport failure.
    int grpc;
  } cases[] = {
      {"an object", {200, R"({"acks":[]})", ""}, true, -1},
      {"not JSON", {200, "<html>", ""}, false, -1},
      {"JSON but not an object", {200, "[1]", ""}, false, -1},
      {"empty body", {200, "", ""}, false, -1},
      {"backend error with its code", {400, R"({"error":"x","code":3,"message":"version check failed"})", ""}, false, 3},
      {"error body that is garbage: code from the status", {401, "oops", ""}, false, 16},
      {"server error without body", {500, "", ""}, false, 13},
      {"transport failure", {0, "", "Connection"}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NakamaResult<nlohmann::json> result = NakamaClient::ParseAnswer(c.response);
    EXPECT_EQ(result.ok(), c.ok);
    EXPECT_EQ(result.error.grpcCode, c.grpc);
  }
  // This body has no "error" member: code and message are enough, and the message is passed on
  // unchanged.
  EXPECT_EQ(NakamaClient::ParseAnswer({400, R"({"code":3,"message":"version check failed"})", ""}).error.message,
            "version check failed");
}

TEST(NakamaClientAnswers, StatusNames) {
  EXPECT_EQ(NakamaError::StatusName(3), "INVALID_ARGUMENT");
  EXPECT_EQ(NakamaError::StatusName(13), "INTERNAL");
  EXPECT_EQ(NakamaError::StatusName(16), "UNAUTHENTICATED");
  // A code without a name of its own still gets a printable one.
  EXPECT_EQ(NakamaError::StatusName(99), "UNKNOWN");
}

TEST(NakamaSessionToken, RestoresUserAndExpiryFromTheToken) {
  // 4102444800 is above 2147483647, the largest signed 32-bit value, so the expiry has to be
  // carried in 64 bits all the way from the token to ExpireTime().
  std::string token = FakeNakamaServer::MakeToken("user-1", 4102444800);
  std::optional<NakamaSession> session = NakamaSession::Restore(token);
  ASSERT_TRUE(session);
  EXPECT_EQ(session->UserId(), "user-1");
  EXPECT_EQ(session->ExpireTime(), 4102444800);
  EXPECT_FALSE(session->IsExpired());
  EXPECT_TRUE(NakamaSession::Restore(FakeNakamaServer::MakeToken("u", 1000))->IsExpired());
  // The texts run from empty, through ones with too few dots, to three-part ones with unusable
  // contents. Each must give no session at all, not a partly filled one.
  for (const char* bad : {"", "abc", "a.b", "a.!!!.c", "a.bm90IGpzb24.c", "e30.eyJ1aWQiOjF9.c"}) {
    EXPECT_FALSE(NakamaSession::Restore(bad)) << bad;
  }
}

class NakamaRenewalTest : public EngineTest {
 protected:
  // Whole seconds since the Unix epoch, the unit of exp and iat. The integer division drops the
  // fraction, so values derived from it are compared with a tolerance of one second.
  static int64_t DeviceNow() {
    return (engine::DeviceClock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
  }
  // Advance() is given nanoseconds. The product is computed in 64 bits because seconds is int64_t;
  // even the 50 s step is 50,000,000,000 and would not fit in 32 bits.
  static void MoveDeviceClock(int64_t seconds) { engine::DeviceClock::Advance(seconds * 1'000'000'000); }
};

// A renewal 50 s into a 60 s token, for each way a server stamps iat and with the device clock
// moved between the two: the renewed token is good for about its 60 s, never for what a grown
// exp - iat or a jumped clock would suggest.
TEST_F(NakamaRenewalTest, ARenewedTokenIsGoodForTheLifetimeLearnedAtLogin) {
  enum class Iat { None, KeptFromLogin, Fresh };
  struct Case {
    const char* name;
    Iat iat;
    int64_t clockMoved;
  } cases[] = {
      {"no iat", Iat::None, 0},
      {"iat kept from the login", Iat::KeptFromLogin, 0},
      {"fresh iat", Iat::Fresh, 0},
      {"iat kept, device clock set an hour forward", Iat::KeptFromLogin, 3600},
      {"iat kept, device clock set an hour back", Iat::KeptFromLogin, -3600},
      {"no iat, device clock set an hour back", Iat::None, -3600},
      {"fresh iat, device clock set a day forward", Iat::Fresh, 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int64_t login = DeviceNow();
    // -1 asks MakeToken() for a token without iat; the other two kinds pass the issue time
    // through.
    auto stamp = [&](int64_t issued) { return c.iat == Iat::None ? -1 : issued; };
    std::optional<NakamaSession> first =
        NakamaSession::FromAnswer(FakeNakamaServer::MakeToken("u", login + 60, stamp(login)),
                                  FakeNakamaServer::MakeToken("u", login + 3600, stamp(login)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Lifetime(), 60);
    MoveDeviceClock(50 + c.clockMoved);
    // Server time is the login plus the 50 s that really passed, whatever the device shows. In the
    // hour-forward row the device reads login + 3650 while the new exp is login + 110, so
    // comparing those two would make a brand-new token look 3540 s overdue.
    int64_t server = login + 50;
    // With a login at 1000 the renewed token expires at 1110. A fresh iat of 1050 makes exp - iat
    // 60, but the kept iat of 1000 makes it 110, which must not become the lifetime.
    int64_t issued = c.iat == Iat::Fresh ? server : login;
    std::optional<NakamaSession> renewed =
        NakamaSession::FromRenewal(FakeNakamaServer::MakeToken("u", server + 60, stamp(issued)),
                                   FakeNakamaServer::MakeToken("u", server + 3600, stamp(issued)), *first);
    ASSERT_TRUE(renewed);
    EXPECT_NEAR(static_cast<double>(renewed->Lifetime()), 60, 1);
    EXPECT_NEAR(renewed->SecondsLeft(), 60, 1);
    // The first token had 10 s left when 50 s had passed, which is inside this margin of 12 s.
    EXPECT_EQ(renewed->RefreshMargin(), 12);
    EXPECT_NEAR(renewed->RefreshSecondsLeft(), 3600, 1);
    // A renewal answer that repeats the refresh token keeps its clock.
    std::optional<NakamaSession> same = NakamaSession::FromRenewal(
        FakeNakamaServer::MakeToken("u", server + 60, stamp(issued)), first->RefreshToken(), *first);
    ASSERT_TRUE(same);
    EXPECT_DOUBLE_EQ(same->RefreshSecondsLeft(), first->RefreshSecondsLeft());
  }
  // Kept from an earlier run against a server that keeps iat: exp - iat has grown to ten minutes
  // but the first renewal learns the real lifetime, so the session does not renew on every call.
  int64_t now = DeviceNow();
  std::optional<NakamaSession> kept =
      NakamaSession::Restore(FakeNakamaServer::MakeToken("u", now + 30, now - 570), "");
  ASSERT_TRUE(kept);
  // Here exp - iat is 630 s although the token ends 60 s from now. The restored session could not
  // know the true lifetime, so it has to come from this renewal.
  std::optional<NakamaSession> renewed =
      NakamaSession::FromRenewal(FakeNakamaServer::MakeToken("u", now + 60, now - 570), "", *kept);
  ASSERT_TRUE(renewed);
  EXPECT_NEAR(static_cast<double>(renewed->Lifetime()), 60, 1);
  EXPECT_EQ(renewed->RefreshMargin(), 12);
}

class BackendSettingsTest : public EngineTest {};

TEST_F(BackendSettingsTest, DefaultsFileAndBadFile) {
  // Clearing first makes the values checked next the built-in ones.
  BackendSettings::Clear();
  BackendSettings defaults = BackendSettings::Current();
  EXPECT_EQ(defaults.port, 7350);
  EXPECT_EQ(defaults.serverKey, "defaultkey");
  EXPECT_EQ(defaults.Environments().size(), 4u);
  // The built-in local time server answers without TLS; any other host is asked over TLS.
  EXPECT_EQ(defaults.TimeServerEndpoint(), "http://127.0.0.1:7350/v2/server_time");
  struct SchemeCase {
    const char* host;
    const char* scheme;  // set in the file; empty: left out
    const char* inForce;
  };
  for (const SchemeCase& c : std::vector<SchemeCase>{{"localhost", "", "http"},
                                                     {"127.1.2.3", "", "http"},
                                                     {"::1", "", "http"},
                                                     {"time.example", "", "https"},
                                                     {"127.example", "", "https"},
                                                     {"127.0.0.1", "https", "https"},
                                                     {"time.example", "http", "http"}}) {
    BackendSettings s;
    s.timeServerHost = c.host;
    s.timeServerScheme = c.scheme;
    EXPECT_EQ(s.TimeServerScheme(), c.inForce) << c.host << " " << c.scheme;
    EXPECT_EQ(s.Problem(), std::nullopt) << c.host;
  }
  // The environment entry names only type and port; its server key and scheme are filled from the
  // top level, giving k1 and https. The single listed entry takes the place of the four built-in
  // ones.
  engine::DataFolder::WriteAllText(
      "backend.json",
      R"({"host":"game.example","scheme":"https","serverKey":"k1","environments":[{"type":3,"port":443}]})");
  BackendSettings file = BackendSettings::Current();
  EXPECT_EQ(file.host, "game.example");
  ASSERT_EQ(file.Environments().size(), 1u);
  EXPECT_EQ(file.Environments()[0].port, 443);
  EXPECT_EQ(file.Environments()[0].serverKey, "k1");
  EXPECT_EQ(file.Environments()[0].scheme, "https");
  EXPECT_EQ(file.Environments()[0].ToString(), "Environment type: Prod");
  // A port of the wrong type does not stop the caller: Current() falls back to 7350 and logs the
  // bad file.
  engine::DataFolder::WriteAllText("backend.json", R"({"port":"many"})");
  EXPECT_EQ(BackendSettings::Current().port, 7350);
  EXPECT_TRUE(engine::Log::Contains("\"backend.json\" is not valid"));
  EXPECT_FALSE(BackendSettings::FromText(R"({"environments":[{"type":9}]})"));
}

class HttpClientTest : public EngineTest {};

TEST_F(HttpClientTest, ResultsArriveOnTheMainThreadDuringAFrame) {
  FakeNakamaServer server;
  // The callback writes both locals by reference and without a lock. That works because it runs
  // inside Step() on this thread, while the locals are still alive.
  bool done = false;
  HttpResponse got;
  engine::HttpClient::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/v2/server_time",
                          [&](HttpResponse r) {
                            done = true;
                            got = r;
                          });
  EXPECT_EQ(engine::HttpClient::InFlight(), 1);
  // Waiting only ensures that a result has arrived. The request keeps counting as in flight until
  // Step() has run its callback, which is why InFlight() reaches 0 only afterwards.
  ASSERT_TRUE(engine::HttpClient::WaitForResult(5));
  EXPECT_FALSE(done) << "not before the frame drains the queue";
  Step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(got.ok());
  EXPECT_NE(got.body.find("epoch_seconds"), std::string::npos);
  EXPECT_EQ(engine::HttpClient::InFlight(), 0);
}

TEST_F(HttpClientTest, BadUrlsAndRefusedConnectionsFailOnALaterFrame) {
  int failures = 0;
  // A scheme the client does not handle is reported through the callback too, and not from inside
  // Get(), so a caller handles this failure the same way as a refused connection.
  engine::HttpClient::Get("ftp://x", [&](HttpResponse r) { failures += r.ok() ? 0 : 1; });
  engine::HttpClient::Get("http://127.0.0.1:1/", [&](HttpResponse r) { failures += r.ok() ? 0 : 1; }, 1);
  EXPECT_EQ(failures, 0);
  // The two failures may arrive on different frames. The limit of 100 rounds makes a lost callback
  // end as a wrong count instead of an endless loop.
  for (int i = 0; i < 100 && engine::HttpClient::InFlight() > 0; ++i) {
    engine::HttpClient::WaitForResult(1);
    Step();
  }
  EXPECT_EQ(failures, 2);
  engine::HttpRequest parsed;
  ASSERT_TRUE(engine::HttpClient::ParseUrl("https://host.example:8443/a/b?c=1", parsed));
  EXPECT_EQ(parsed.host, "host.example");
  EXPECT_EQ(parsed.port, 8443);
  EXPECT_EQ(parsed.path, "/a/b?c=1");
  // Rejected for an empty host; the next one is rejected because a port cannot exceed 65535.
  EXPECT_FALSE(engine::HttpClient::ParseUrl("http://:80/", parsed));
  EXPECT_FALSE(engine::HttpClient::ParseUrl("http://h:99999999/", parsed));
}

}  // namespace

#include "data/DeepLinkHelper.h"

namespace {

// Pairs are read from left to right, and a bad one ends the parse with what was read so far: in
// the last row "broken" has no '=', so the key stays and Dev is never reached. "key=abc=def" keeps
// only abc, text after a second '?' is dropped, and PROD matches whatever its case. A link
// succeeds here only with both a key and a known environment.
TEST(DeepLinkHelperTest, ParsesKeyEnvironmentAndVariant) {
  struct Case {
    const char* url;
    bool result;
    const char* key;
    std::optional<NakamaEnvironmentType> env;
    const char* variant;
  } cases[] = {
      {"game://open?key=abc&environment=staging&variant=b", true, "abc", NakamaEnvironmentType::Staging, "b"},
      {"game://open?environment=PROD&key=k1", true, "k1", NakamaEnvironmentType::Prod, ""},
      {"game://open?key=abc&environment=moon", false, "abc", std::nullopt, ""},
      {"game://open?key=abc=def&environment=Dev?ignored=1", true, "abc", NakamaEnvironmentType::Dev, ""},
      {"game://open", false, "", std::nullopt, ""},
      {"game://open?key=abc&broken&environment=Dev", false, "abc", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string key = "old", variant = "old";
    std::optional<NakamaEnvironmentType> env = NakamaEnvironmentType::Local;
    EXPECT_EQ(DeepLinkHelper::TryParseUrl(c.url, key, env, variant), c.result);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(env, c.env);
    EXPECT_EQ(variant, c.variant);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "data/BackendSettings.h"
#include "data/NakamaClient.h"
#include "data/NakamaSession.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"
#include "support/FakeNakamaServer.h"

namespace {

using engine::HttpResponse;

TEST(NakamaClientAnswers, ParseAnswerRules) {
  struct Case {
    const char* name;
    HttpResponse response;
    bool ok;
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
  EXPECT_EQ(NakamaClient::ParseAnswer({400, R"({"code":3,"message":"version check failed"})", ""}).error.message,
            "version check failed");
}

TEST(NakamaClientAnswers, StatusNames) {
  EXPECT_EQ(NakamaError::StatusName(3), "INVALID_ARGUMENT");
  EXPECT_EQ(NakamaError::StatusName(13), "INTERNAL");
  EXPECT_EQ(NakamaError::StatusName(16), "UNAUTHENTICATED");
  EXPECT_EQ(NakamaError::StatusName(99), "UNKNOWN");
}

TEST(NakamaSessionToken, RestoresUserAndExpiryFromTheToken) {
  std::string token = FakeNakamaServer::MakeToken("user-1", 4102444800);
  std::optional<NakamaSession> session = NakamaSession::Restore(token);
  ASSERT_TRUE(session);
  EXPECT_EQ(session->UserId(), "user-1");
  EXPECT_EQ(session->ExpireTime(), 4102444800);
  EXPECT_FALSE(session->IsExpired());
  EXPECT_TRUE(NakamaSession::Restore(FakeNakamaServer::MakeToken("u", 1000))->IsExpired());
  for (const char* bad : {"", "abc", "a.b", "a.!!!.c", "a.bm90IGpzb24.c", "e30.eyJ1aWQiOjF9.c"}) {
    EXPECT_FALSE(NakamaSession::Restore(bad)) << bad;
  }
}

class BackendSettingsTest : public EngineTest {};

TEST_F(BackendSettingsTest, DefaultsFileAndBadFile) {
  BackendSettings::Clear();
  BackendSettings defaults = BackendSettings::Current();
  EXPECT_EQ(defaults.port, 7350);
  EXPECT_EQ(defaults.serverKey, "defaultkey");
  EXPECT_EQ(defaults.Environments().size(), 4u);
  EXPECT_EQ(defaults.TimeServerEndpoint(), "https://127.0.0.1:7350/v2/server_time");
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
  engine::DataFolder::WriteAllText("backend.json", R"({"port":"many"})");
  EXPECT_EQ(BackendSettings::Current().port, 7350);
  EXPECT_TRUE(engine::Log::Contains("\"backend.json\" is not valid"));
  EXPECT_FALSE(BackendSettings::FromText(R"({"environments":[{"type":9}]})"));
}

class HttpClientTest : public EngineTest {};

TEST_F(HttpClientTest, ResultsArriveOnTheMainThreadDuringAFrame) {
  FakeNakamaServer server;
  bool done = false;
  HttpResponse got;
  engine::HttpClient::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/v2/server_time",
                          [&](HttpResponse r) {
                            done = true;
                            got = r;
                          });
  EXPECT_EQ(engine::HttpClient::InFlight(), 1);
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
  engine::HttpClient::Get("ftp://x", [&](HttpResponse r) { failures += r.ok() ? 0 : 1; });
  engine::HttpClient::Get("http://127.0.0.1:1/", [&](HttpResponse r) { failures += r.ok() ? 0 : 1; }, 1);
  EXPECT_EQ(failures, 0);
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
  EXPECT_FALSE(engine::HttpClient::ParseUrl("http://:80/", parsed));
  EXPECT_FALSE(engine::HttpClient::ParseUrl("http://h:99999999/", parsed));
}

}  // namespace

#include "data/DeepLinkHelper.h"

namespace {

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

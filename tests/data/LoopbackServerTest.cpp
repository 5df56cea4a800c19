// The backend client against the loopback server's rules, which are the real server's: what a
// test passing against it relies on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/NakamaClient.h"
#include "engine/net/HttpClient.h"
#include "engine/util/Guid.h"
#include "support/BackendTest.h"

namespace {

using Json = nlohmann::json;

// Each test talks to the fixture's server through real NakamaClient objects. A call only queues
// its request, so the helpers let it settle and then hand back the answer as a plain value, which
// lets the tests read top to bottom. Clients made here share that one server, so what one account
// writes is there for another to try to read.
class LoopbackServerTest : public BackendTest {
 protected:
  // Pass false to keep the client from renewing its session by itself, as a test needs when it
  // wants an expired token to reach the server.
  std::unique_ptr<NakamaClient> NewClient(bool autoRefresh = true) {
    return std::make_unique<NakamaClient>(
        NakamaClient::Options{"http", server().host(), server().port(), FakeNakamaServer::kServerKey, 2, autoRefresh});
  }
  // Runs one call of the client and lets its answer arrive.
  template <class T, class Call>
  NakamaResult<T> Run(Call call) {
    // Stays empty until the callback fires. The callback writes to this local by reference, so the
    // answer has to arrive during Settle, before the function returns. If none came, the
    // expectation fails and a failed result is returned, so a caller never dereferences an empty
    // optional. T cannot be deduced from the call, which is why callers name it.
    std::optional<NakamaResult<T>> result;
    call([&](NakamaResult<T> r) { result = std::move(r); });
    Settle();
    EXPECT_TRUE(result) << "no answer";
    return result ? *result : NakamaResult<T>::Fail({});
  }
  NakamaResult<NakamaSession> Device(NakamaClient& client, const std::string& id) {
    return Run<NakamaSession>([&](auto done) { client.AuthenticateDevice(id, true, done); });
  }
  // A signed-in client of a new device account.
  std::unique_ptr<NakamaClient> SignedIn(bool autoRefresh = true) {
    auto client = NewClient(autoRefresh);
    // A new GUID gives each client an account of its own, and its 36 characters fit the 10 to 128
    // bytes a device id may have.
    EXPECT_TRUE(Device(*client, engine::Guid::NewGuid()).ok());
    return client;
  }
  // Sends a batch of one, so a successful answer is read with front(). The object is taken by
  // value: moving it into the batch leaves the caller's copy, such as a row of a table, intact.
  NakamaResult<std::vector<NakamaStorageObjectAck>> Write(NakamaClient& client, NakamaWriteStorageObject object) {
    return Run<std::vector<NakamaStorageObjectAck>>(
        [&](auto done) { client.WriteStorageObjects({std::move(object)}, done); });
  }
  // An object that the caller may not read is not an error here: the result still holds a list,
  // and that list is empty.
  NakamaResult<std::vector<NakamaStorageObject>> Read(NakamaClient& client, NakamaStorageObjectId id) {
    return Run<std::vector<NakamaStorageObject>>([&](auto done) { client.ReadStorageObjects({std::move(id)}, done); });
  }
  // The raw answer of a request with the client's token: what the gateway puts in its body.
  Json RawAnswer(NakamaClient& client, std::string method, std::string path, std::string body) {
    // Built by hand because NakamaClient turns an answer into a NakamaResult, which hides the
    // exact keys of the body. The client must already be signed in, since its session supplies the
    // token.
    engine::HttpRequest request;
    request.method = std::move(method);
    request.host = server().host();
    request.port = server().port();
    request.path = std::move(path);
    request.headers.emplace_back("Authorization", "Bearer " + client.Session()->AuthToken());
    request.body = std::move(body);
    std::optional<engine::HttpResponse> answer;
    engine::HttpClient::Send(request, [&](engine::HttpResponse r) { answer = r; });
    Settle();
    // Parsing without exceptions turns a body that is not JSON into a discarded value, and no
    // answer gives null. Neither equals an expected object, so the comparison fails instead of the
    // test throwing.
    return answer ? Json::parse(answer->body, nullptr, false) : Json();
  }
};

TEST_F(LoopbackServerTest, LoginInputsAreCheckedAsTheServerDoes) {
  struct Case {
    const char* name;
    std::function<void(NakamaClient&, NakamaClient::Callback<NakamaSession>)> login;
    std::string message;  // empty: accepted
  } cases[] = {
      {"device id of 36 characters", [](NakamaClient& c, auto d) { c.AuthenticateDevice(engine::Guid::NewGuid(), true, d); }, ""},
      {"no device id", [](NakamaClient& c, auto d) { c.AuthenticateDevice("", true, d); }, "Device ID is required."},
      {"short device id", [](NakamaClient& c, auto d) { c.AuthenticateDevice("dev-1", true, d); },
       "Device ID invalid, must be 10-128 bytes."},
      {"device id with a space", [](NakamaClient& c, auto d) { c.AuthenticateDevice("my device 12345", true, d); },
       "Device ID invalid, no spaces or control characters allowed."},
      {"device id past 128 bytes", [](NakamaClient& c, auto d) { c.AuthenticateDevice(std::string(129, 'd'), true, d); },
       "Device ID invalid, must be 10-128 bytes."},
      {"e-mail and password", [](NakamaClient& c, auto d) { c.AuthenticateEmail("player@example.com", "hunter22", true, d); }, ""},
      {"no e-mail", [](NakamaClient& c, auto d) { c.AuthenticateEmail("", "hunter22", true, d); }, "Email address is required."},
      {"e-mail without a domain", [](NakamaClient& c, auto d) { c.AuthenticateEmail("player-at-home", "hunter22", true, d); },
       "Invalid email address format."},
      {"short e-mail", [](NakamaClient& c, auto d) { c.AuthenticateEmail("a@b.cd", "hunter22", true, d); },
       "Invalid email address, must be 10-255 bytes."},
      {"short password", [](NakamaClient& c, auto d) { c.AuthenticateEmail("player@example.com", "hunter", true, d); },
       "Password must be at least 8 characters long."},
      {"no provider token", [](NakamaClient& c, auto d) { c.AuthenticateProvider("google", "", true, d); },
       "Google access token is required."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new client for each case, so no session from an accepted login carries over to the next
    // one.
    auto client = NewClient();
    NakamaResult<NakamaSession> result = Run<NakamaSession>([&](auto done) { c.login(*client, done); });
    EXPECT_EQ(result.ok(), c.message.empty()) << result.error.message;
    // An accepted login has no error to compare. The refused ones share status 400 and gRPC code 3
    // (invalid argument), so the message alone tells which rule was applied.
    if (c.message.empty()) continue;
    EXPECT_EQ(result.error.httpStatus, 400);
    EXPECT_EQ(result.error.grpcCode, 3);
    EXPECT_EQ(result.error.message, c.message);
  }
}

TEST_F(LoopbackServerTest, TokensLiveSixtySecondsAndAreRefusedOnceExpired) {
  auto client = SignedIn(/*autoRefresh=*/false);
  const NakamaSession& session = *client->Session();
  // Expiry minus lifetime is the moment of issue, which must match the server's clock because the
  // steps below move time on from there.
  EXPECT_EQ(session.ExpireTime() - session.Lifetime(), server().Now()) << "iat is the server's now";
  EXPECT_EQ(session.Lifetime(), 60);
  EXPECT_NEAR(session.RefreshSecondsLeft(), 3600, 1);
  NakamaStorageObjectId id{"PlayerData", "GameData", session.UserId()};
  EXPECT_TRUE(Read(*client, id).ok());
  // One second past the token's 60, while the refresh token still has about 3539 of its 3600
  // seconds left.
  StepSeconds(61);
  NakamaResult<std::vector<NakamaStorageObject>> refused = Read(*client, id);
  EXPECT_EQ(refused.error.httpStatus, 401);
  EXPECT_EQ(refused.error.grpcCode, 16);
  EXPECT_EQ(refused.error.message, "Auth token invalid");
  // Exactly one refusal also shows that the client did not send the expired token a second time.
  EXPECT_EQ(server().RefusedTokens(), 1);
  // The refresh token is still good: a renewal gives a fresh 60 s.
  EXPECT_TRUE(Run<NakamaSession>([&](auto done) { client->SessionRefresh(done); }).ok());
  EXPECT_TRUE(Read(*client, id).ok());
  // Longer than a refresh token's whole life, so it has run out whether or not the renewal above
  // issued a new one.
  StepSeconds(3601);
  NakamaResult<NakamaSession> late = Run<NakamaSession>([&](auto done) { client->SessionRefresh(done); });
  EXPECT_EQ(late.error.grpcCode, 16);
  EXPECT_EQ(late.error.message, "Refresh token invalid or expired.");
}

TEST_F(LoopbackServerTest, StorageKeepsCollectionsOwnersPermissionsAndMd5Versions) {
  // Two separate accounts, so that the permission checks can tell the owner from a stranger.
  auto me = SignedIn();
  auto other = SignedIn();
  std::string uid = me->Session()->UserId();
  const std::string value = R"({"Level":3})";
  NakamaResult<std::vector<NakamaStorageObjectAck>> ack = Write(*me, {"PlayerData", "GameData", value, ""});
  ASSERT_TRUE(ack.ok());
  // The version is a hash of the stored text, so a client can work out the version of a value it
  // knows without asking the server.
  EXPECT_EQ(ack.value->front().version, "769379d605eb57c0e4d2e67db2fac5c0") << "the MD5 hex of the value";
  EXPECT_EQ(ack.value->front().version, FakeNakamaServer::VersionOf(value));
  // The collection is part of the key.
  EXPECT_TRUE(Write(*me, {"Other", "GameData", R"({"Level":99})", ""}).ok());
  // Still level 3: the level 99 written under the same key in the other collection must not show
  // here.
  EXPECT_EQ(Read(*me, {"PlayerData", "GameData", uid}).value->front().value, value);
  // Objects are the owner's to read (written by the client: read permission 1).
  EXPECT_TRUE(Read(*other, {"PlayerData", "GameData", uid}).value->empty());
  // Put straight into the server with permissions the client helper does not set. The last two
  // numbers are read and write permission: 2 lets any user read, 1 lets the owner write, and 0
  // shuts clients out.
  server().PutObject(uid, "Public", R"({"shared":true})", 2, 1);
  EXPECT_EQ(Read(*other, {"PlayerData", "Public", uid}).value->size(), 1u);
  server().PutObject(uid, "ServerOnly", R"({"secret":1})", 0, 0);
  EXPECT_TRUE(Read(*me, {"PlayerData", "ServerOnly", uid}).value->empty()) << "read permission 0: no client reads";

  // The rows rely on the state built above: GameData exists at level 3, Nothing was never written,
  // and ServerOnly has write permission 0. A version of "*" means create only, so it conflicts
  // with an existing object, and a concrete version conflicts when there is no object to match it.
  struct Refusal {
    const char* name;
    NakamaWriteStorageObject object;
    std::string message;
    bool conflict;
  } refusals[] = {
      {"a stale version", {"PlayerData", "GameData", R"({"Level":4})", "not-the-version"},
       "Storage write rejected - version check failed.", true},
      {"create-only over an object", {"PlayerData", "GameData", R"({"Level":4})", "*"},
       "Storage write rejected - version check failed.", true},
      {"a version of nothing", {"PlayerData", "Nothing", R"({"Level":4})", "abc"},
       "Storage write rejected - version check failed.", true},
      {"an object the server keeps", {"PlayerData", "ServerOnly", R"({"secret":2})", ""},
       "Storage write rejected - permission denied.", false},
      {"a JSON array", {"PlayerData", "GameData", "[1,2]", ""}, "Value must be a JSON object.", false},
      {"text that is not JSON", {"PlayerData", "GameData", "Level 4", ""}, "Value must be a JSON object.", false},
      {"no collection", {"", "GameData", "{}", ""}, "Invalid collection.", false},
      {"no key", {"PlayerData", "", "{}", ""}, "Invalid key.", false},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    NakamaResult<std::vector<NakamaStorageObjectAck>> result = Write(*me, r.object);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error.httpStatus, 400);
    EXPECT_EQ(result.error.grpcCode, 3);
    EXPECT_EQ(result.error.message, r.message);
    // Version conflicts carry the same status and code as the other refusals, so callers depend on
    // this test to know when to read again and merge.
    EXPECT_EQ(result.error.IsVersionConflict(), r.conflict);
  }
  EXPECT_EQ(server().GetObject(uid, "GameData")->value, value) << "nothing refused was written";
  // Accepted because the stored value is still the first one. Had a refused write gone through,
  // its version would no longer match.
  EXPECT_TRUE(Write(*me, {"PlayerData", "GameData", R"({"Level":4})", FakeNakamaServer::VersionOf(value)}).ok());
}

TEST_F(LoopbackServerTest, UnknownCallsErrorShapesAndTheLastIdentity) {
  auto client = SignedIn();
  // An unknown RPC id answers 404 with gRPC code 5 (not found), which IsRpcNotFound has to
  // recognise.
  NakamaResult<std::string> missing = Run<std::string>([&](auto done) { client->Rpc("no_such_call", "{}", done); });
  EXPECT_EQ(missing.error.httpStatus, 404);
  EXPECT_EQ(missing.error.grpcCode, 5);
  EXPECT_TRUE(missing.error.IsRpcNotFound());
  // Switching a known call off must look to the client just like an id that never existed. It is
  // switched on again below to show that the same request then succeeds and stores its payload for
  // the calling user.
  server().SetRpcDeployed("associate_analytics_id", false);
  EXPECT_TRUE(Run<std::string>([&](auto done) { client->Rpc("associate_analytics_id", "id", done); })
                  .error.IsRpcNotFound())
      << "a call the deployment lacks";
  server().SetRpcDeployed("associate_analytics_id", true);
  EXPECT_TRUE(Run<std::string>([&](auto done) { client->Rpc("associate_analytics_id", "id", done); }).ok());
  EXPECT_EQ(server().AnalyticsIdOf(client->Session()->UserId()), "id");

  // A call by id answers with "error" too; the gateway elsewhere with code and message only.
  EXPECT_EQ(RawAnswer(*client, "POST", "/v2/rpc/no_such_call", "\"{}\""),
            (Json{{"error", "RPC function not found"}, {"message", "RPC function not found"}, {"code", 5}}));
  // The value "1" is valid JSON but not an object, so it is refused. The whole body is compared,
  // so an extra "error" key would fail here.
  EXPECT_EQ(RawAnswer(*client, "PUT", "/v2/storage", R"({"objects":[{"collection":"c","key":"k","value":"1"}]})"),
            (Json{{"code", 3}, {"message", "Value must be a JSON object."}}));
  EXPECT_EQ(RawAnswer(*client, "GET", "/v2/nowhere", ""), (Json{{"code", 5}, {"message", "Not Found"}}));

  // An account is never left without a way in: nor unlinked from what it does not have.
  auto google = NewClient();
  ASSERT_TRUE(Run<NakamaSession>([&](auto done) { google->AuthenticateProvider("google", "g-token", true, done); }).ok());
  // Two different reasons end in the same refusal: the first account has Google as its sole
  // identity, the second has just a device id and no Google link to remove.
  for (NakamaClient* c : {google.get(), client.get()}) {
    NakamaResult<bool> refused = Run<bool>([&](auto done) { c->UnlinkProvider("google", "", done); });
    EXPECT_EQ(refused.error.httpStatus, 403);
    EXPECT_EQ(refused.error.grpcCode, 7);
    EXPECT_EQ(refused.error.message,
              "Cannot unlink last account identity, check profile exists and is not last link.");
  }
  // The refused unlink must leave the link in place, so the token still leads to the same user.
  EXPECT_EQ(server().UserIdForIdentity("google", "g-token"), google->Session()->UserId());
  // With Facebook linked the account has two identities, so removing one is allowed.
  ASSERT_TRUE(Run<bool>([&](auto done) { client->LinkProvider("facebook", "fb-token", done); }).ok());
  EXPECT_TRUE(Run<bool>([&](auto done) { client->UnlinkProvider("facebook", "", done); }).ok())
      << "the device id is left";
}

}  // namespace

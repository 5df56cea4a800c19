#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// A small game backend on the loopback interface that answers the subset of the backend's
// HTTP API the game uses the way a stock server does: device, e-mail and provider login with
// the server's own input checks, short-lived session tokens (60 s, refresh tokens 3,600 s, both
// with exp and iat) that are refused once expired, session refresh, storage objects keyed by
// collection, key and owner with MD5-hex versions, read and write permissions and the server's
// value and version checks, calls by id (only the registered ones; others answer 404 code 5),
// account link and unlink (never the last identity), deletion, and the error shape of the
// gateway ({"code","message"}; calls by id add "error").
//
// What a deployment adds to a stock server is offered deployed or not: the calls
// "account_merge" and "associate_analytics_id" and the time service (GET /v2/server_time).
//
// The server keeps its own clock: the system clock, or whatever the test sets (BackendTest
// keeps it on the engine's virtual device clock), plus a skew for a device whose clock is off.
// A provider identity is the provider with its token ("google" + token), an e-mail one the
// address (with its password). Each route can be told to fail, stall, answer garbage or
// answer JSON of the wrong shape, and storage writes can be made to fail their version check.
class FakeNakamaServer {
 public:
  enum class Route { Authenticate, Refresh, StorageWrite, StorageRead, Rpc, Link, Unlink, ServerTime, Merge, DeleteAccount };
  enum class Mode {
    Normal,
    Fail,             // 500 with gRPC status 13 (internal)
    Unauthenticated,  // 401 with gRPC status 16
    Stall,            // holds the request until released (the client's time-out ends it)
    Garbage,          // 200 with a body that is not JSON
    WrongShape,       // 200 with JSON whose members have the wrong types
    Empty,            // 200 with an empty object (no token, no acks, no objects)
  };
  struct Object {
    std::string value;
    std::string version;
    int permissionRead = 1;   // 0 no client reads, 1 the owner, 2 everyone
    int permissionWrite = 1;  // 0 no client writes, 1 the owner
  };

  static constexpr const char* kServerKey = "defaultkey";
  static constexpr const char* kCollection = "PlayerData";
  static constexpr const char* kAccountMerge = "account_merge";
  static constexpr const char* kAssociateAnalyticsId = "associate_analytics_id";
  // The server's answers to the two kinds of version and permission trouble of a write.
  static constexpr const char* kVersionCheckFailed = "Storage write rejected - version check failed.";
  static constexpr const char* kPermissionDenied = "Storage write rejected - permission denied.";

  FakeNakamaServer();
  ~FakeNakamaServer();
  FakeNakamaServer(const FakeNakamaServer&) = delete;
  FakeNakamaServer& operator=(const FakeNakamaServer&) = delete;

  int port() const { return port_; }
  std::string host() const { return "127.0.0.1"; }

  void SetMode(Route route, Mode mode);
  // Lets every stalled request go (answered normally) and stops stalling.
  void ReleaseStalls();
  // The next `count` storage writes fail their version check (gRPC 3) whatever they send.
  void RejectNextWrites(int count);

  // The server's clock: from now on it reads `unixSeconds` (plus the skew) until set again.
  void SetNow(int64_t unixSeconds);
  // Seconds the server's clock is ahead of its source (negative: behind).
  void SetClockSkew(int64_t seconds);
  int64_t Now() const;
  // How the tokens issued from now on carry their issue time (iat), by server generation.
  enum class IssueTime {
    None,            // 3.15-3.24: no iat at all
    KeptOnRefresh,   // 3.25 on: a renewal passes the login's iat on
    Fresh,           // each token stamped when it is issued
  };
  void SetIssueTime(IssueTime issueTime);
  // Lifetimes of the tokens issued from now on.
  void SetTokenLifetime(int64_t seconds);
  void SetRefreshTokenLifetime(int64_t seconds);
  // The time service answers this instead of its clock.
  void SetEpochSeconds(int64_t unixSeconds);
  // Every token issued so far is refused from now on (401, gRPC 16).
  void RevokeAllTokens();

  // What the deployment provides beside a stock server (all deployed by default).
  void SetRpcDeployed(const std::string& id, bool deployed);
  void SetTimeServiceDeployed(bool deployed);

  // A token as the server mints it: a JWT whose payload holds uid, exp and (when >= 0) iat.
  static std::string MakeToken(const std::string& userId, int64_t expiry, int64_t issuedAt = -1);
  // The MD5 hex of the text: the version the server gives a stored value.
  static std::string VersionOf(const std::string& value);

  // Storage as the server holds it; Put writes as the server itself (no checks) and gives the
  // new version.
  std::string PutObject(const std::string& userId, const std::string& key, const std::string& value,
                        int permissionRead = 1, int permissionWrite = 1, const std::string& collection = kCollection);
  std::optional<Object> GetObject(const std::string& userId, const std::string& key,
                                  const std::string& collection = kCollection) const;
  std::string UserIdForDevice(const std::string& deviceId) const;
  // Accounts known by a provider identity ("apple", "google", "facebook" with the token, or
  // "email" with the address).
  std::string UserIdForIdentity(const std::string& provider, const std::string& token) const;
  // A new account owning the identity (another player's account, made elsewhere).
  std::string CreateAccount(const std::string& provider, const std::string& token, const std::string& password = "");
  // The identities an account owns ("device:<id>", "google:<token>", ...); empty once it is
  // merged away or deleted.
  std::vector<std::string> IdentitiesOf(const std::string& userId) const;
  // Storage keys the account holds.
  std::vector<std::string> KeysOf(const std::string& userId) const;
  // The analytics id the account was associated with (empty: none).
  std::string AnalyticsIdOf(const std::string& userId) const;

  int Count(Route route) const;
  // Requests refused for a token that is unknown, revoked or expired.
  int RefusedTokens() const;
  std::vector<std::string> RpcIds() const;
  // Every request line and body seen, for checks that nothing secret leaks.
  std::string LastBody(Route route) const;
  std::string LastAuthorization(Route route) const;
  std::string LastPath(Route route) const;

 private:
  struct Seen {
    int count = 0;
    std::string body;
    std::string authorization;
    std::string path;
  };
  // (collection, key, owner)
  using ObjectKey = std::tuple<std::string, std::string, std::string>;
  using Json = nlohmann::json;
  using Req = httplib::Request;
  using Res = httplib::Response;

  template <class T>
  void SetLocked(T& member, T value) {
    std::lock_guard<std::mutex> guard(mutex_);
    member = value;
  }
  // True when the mode answered (the handler is done).
  bool ApplyMode(Route route, const Req& req, Res& res);
  void Record(Route route, const Req& req);
  // The user of a valid Bearer token, or nullopt after answering 401.
  std::optional<std::string> Authorize(const Req& req, Res& res, bool rpcShape = false);
  bool CheckServerKey(const Req& req, Res& res);
  // The gateway's error answer; calls by id also carry "error".
  static void Error(Res& res, int http, int code, const std::string& message, bool rpcShape = false);
  // Caller holds the lock.
  int64_t NowLocked() const;
  // issuedAt: the iat a token carries over (renewals of a server that keeps it); else now.
  std::string IssueToken(const std::string& userId, int64_t lifetime, std::optional<int64_t> issuedAt);
  std::string IssueSession(const std::string& userId, bool created, std::optional<int64_t> issuedAt = std::nullopt);
  // True when the token was issued here, is not revoked and has not expired. Caller holds the lock.
  bool TokenValid(const std::map<std::string, std::string>& registry, const std::string& token) const;

  void HandleAuthenticate(const Req& req, Res& res, const std::string& provider);
  void HandleRefresh(const Req& req, Res& res);
  void HandleWrite(const Req& req, Res& res);
  void HandleRead(const Req& req, Res& res);
  void HandleRpc(const Req& req, Res& res);
  void HandleLink(const Req& req, Res& res, Route route);
  void HandleUnlink(Res& res, const std::string& user, const std::string& provider, const Json& body);
  void HandleMerge(const Req& req, Res& res, const std::string& caller);
  void HandleDelete(const Req& req, Res& res);
  void HandleTime(const Req& req, Res& res);
  // The identity key of a request body ("google:<token>", "email:<address>"), or the server's
  // complaint about the input. Caller need not hold the lock.
  static std::string IdentityKey(const std::string& provider, const Json& body, std::string* problem);
  std::string NewUser();
  // Removes the account's storage and tokens (merged away or deleted). Caller holds the lock.
  void DropAccount(const std::string& userId);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  int releaseGeneration_ = 0;
  std::map<Route, Mode> modes_;
  std::map<Route, Seen> seen_;
  std::vector<std::string> rpcIds_;
  std::set<std::string> deployedRpcs_{kAccountMerge, kAssociateAnalyticsId};
  bool timeServiceDeployed_ = true;
  std::map<std::string, std::string> usersByDevice_;  // device id or identity key -> user
  std::map<std::string, std::string> passwords_;      // "email:<address>" -> password
  std::map<ObjectKey, Object> objects_;
  std::map<std::string, std::string> analyticsIds_;  // user -> analytics id
  std::map<std::string, std::string> tokens_;         // session token -> user
  std::map<std::string, std::string> refreshTokens_;  // refresh token -> user
  std::set<std::string> revoked_;
  int refusedTokens_ = 0;
  int rejectWrites_ = 0;
  bool manualClock_ = false;
  int64_t clockNow_ = 0;
  int64_t clockSkew_ = 0;
  int64_t tokenLifetime_ = 60;
  IssueTime issueTime_ = IssueTime::Fresh;
  int64_t refreshTokenLifetime_ = 3600;
  std::optional<int64_t> epochSeconds_;
  int nextUser_ = 0;
  int nextTokenId_ = 0;
};

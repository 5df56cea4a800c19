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
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// A small game backend on the loopback interface that speaks the subset of the backend's HTTP
// API the game uses: device and provider login, session refresh, storage objects with
// versions, calls by id, account link and unlink, account merge (the "account_merge" call) and
// deletion, and the time server's answer. A provider identity is the provider with its token
// ("google" + token), an e-mail one the address (with its password). Each route can
// be told to fail, stall, answer garbage or answer JSON of the wrong shape, and storage writes
// can be made to fail their version check.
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
  };

  static constexpr const char* kServerKey = "defaultkey";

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
  // Expiry (Unix seconds) of the tokens minted from now on.
  void SetTokenExpiry(int64_t unixSeconds);
  void SetEpochSeconds(int64_t unixSeconds);
  // Every token issued so far is refused from now on (401, gRPC 16).
  void RevokeAllTokens();

  // A token as the server mints it: a JWT whose payload holds exp and uid.
  static std::string MakeToken(const std::string& userId, int64_t expiry);

  // Storage as the server holds it; Put gives the new version.
  std::string PutObject(const std::string& userId, const std::string& key, const std::string& value);
  std::optional<Object> GetObject(const std::string& userId, const std::string& key) const;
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

  int Count(Route route) const;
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
  using Json = nlohmann::json;
  using Req = httplib::Request;
  using Res = httplib::Response;

  // True when the mode answered (the handler is done).
  bool ApplyMode(Route route, const Req& req, Res& res);
  void Record(Route route, const Req& req);
  // The user of a Bearer token, or nullopt after answering 401.
  std::optional<std::string> Authorize(const Req& req, Res& res);
  bool CheckServerKey(const Req& req, Res& res);
  static void Error(Res& res, int http, int code, const std::string& message);
  std::string IssueSession(const std::string& userId, bool created);
  std::string NextVersion();

  void HandleAuthenticate(const Req& req, Res& res, const std::string& provider);
  void HandleRefresh(const Req& req, Res& res);
  void HandleWrite(const Req& req, Res& res);
  void HandleRead(const Req& req, Res& res);
  void HandleRpc(const Req& req, Res& res);
  void HandleLink(const Req& req, Res& res, Route route);
  void HandleMerge(const Req& req, Res& res, const std::string& caller);
  void HandleDelete(const Req& req, Res& res);
  // The identity key of a request body ("google:<token>", "email:<address>"); empty when the
  // body has none. Caller holds the lock.
  static std::string IdentityKey(const std::string& provider, const Json& body);
  std::string NewUser();
  // Removes the account's storage and tokens (merged away or deleted). Caller holds the lock.
  void DropAccount(const std::string& userId);
  void HandleTime(const Req& req, Res& res);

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
  std::map<std::string, std::string> usersByDevice_;  // device id or identity key -> user
  std::map<std::string, std::string> passwords_;      // "email:<address>" -> password
  std::map<std::pair<std::string, std::string>, Object> objects_;  // (user, key) in "PlayerData"
  std::map<std::string, std::string> tokens_;                      // token -> user
  std::set<std::string> revoked_;
  int rejectWrites_ = 0;
  int64_t tokenExpiry_ = 4102444800;  // 2100-01-01
  int64_t epochSeconds_ = 1767614400;  // 2026-01-05 12:00 UTC
  int nextUser_ = 0;
  int nextVersion_ = 0;
};

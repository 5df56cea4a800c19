/*
 * Runs an in-process HTTP game backend for tests: login, session refresh, storage, calls by id,
 * account linking and server time, all answered from in-memory maps. The constructor registers the
 * routes and starts a listener thread, and the destructor wakes held requests before it stops that
 * thread. A route's handler first passes through ApplyMode, which records the request and may
 * answer in its place. It then checks the server key or the Bearer token where the route needs
 * one, checks the input, and works on the maps. Test threads and HTTP worker threads share this
 * state under one non-recursive mutex, so code that already holds it must not call a method that
 * locks it again.
 */
#include "support/FakeNakamaServer.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/util/Base64.h"
#include "engine/util/Jwt.h"

using Json = nlohmann::json;

namespace {

// Malformed text gives a discarded value instead of an exception. That value is neither object nor
// string, so the handlers treat it like a body with its members missing.
Json ParseBody(const httplib::Request& req) { return Json::parse(req.body, nullptr, false); }

// Leaves the status alone, so an answer is a 200 unless Error has set another one first.
void Reply(httplib::Response& res, const Json& body) { res.set_content(body.dump(), "application/json"); }

// The member as text; empty when absent or of another type.
std::string TextOf(const Json& body, const char* name) {
  if (!body.is_object()) return {};
  auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A token shaped as the server signs it (the signature is not checked by the client).
std::string SignedToken(const Json& payload) {
  // A brace list whose entries are all pairs starting with a string becomes a JSON object, not an
  // array.
  Json header{{"alg", "HS256"}, {"typ", "JWT"}};
  // The last segment is the same for every token, so two tokens differ only through their
  // payloads.
  return engine::Jwt::Base64UrlEncode(header.dump()) + "." + engine::Jwt::Base64UrlEncode(payload.dump()) +
         ".c2lnbmF0dXJl";
}

// The unsigned char matters: as signed values, bytes from 0x80 up would be negative and count as
// control characters, and UTF-8 text would be refused.
bool HasSpaceOrControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The server's checks of the login inputs; empty when the input passes.
std::string DeviceIdProblem(const std::string& id) {
  // The first failing check decides the message: "a b" is also too short but is reported for its
  // space. Lengths count bytes, not characters.
  if (id.empty()) return "Device ID is required.";
  if (HasSpaceOrControl(id)) return "Device ID invalid, no spaces or control characters allowed.";
  if (id.size() < 10 || id.size() > 128) return "Device ID invalid, must be 10-128 bytes.";
  return {};
}

std::string EmailProblem(const std::string& email, const std::string& password) {
  static const std::regex kEmail("^.+@.+\\..+$");
  if (email.empty()) return "Email address is required.";
  if (HasSpaceOrControl(email)) return "Invalid email address, no spaces or control characters allowed.";
  if (!std::regex_match(email, kEmail)) return "Invalid email address format.";
  if (email.size() < 10 || email.size() > 255) return "Invalid email address, must be 10-255 bytes.";
  if (password.empty()) return "Password is required.";
  if (password.size() < 8) return "Password must be at least 8 characters long.";
  return {};
}

// Facebook is the fall-through. The routes admit only four provider names, and IdentityKey deals
// with e-mail before it gets here.
std::string TokenRequired(const std::string& provider) {
  if (provider == "apple") return "Apple ID token is required.";
  if (provider == "google") return "Google access token is required.";
  return "Facebook access token is required.";
}

std::string InUse(const std::string& provider) {
  if (provider == "email") return "Email is already in use.";
  if (provider == "apple") return "Apple ID is already in use.";
  if (provider == "google") return "Google ID is already in use.";
  return "Facebook ID is already in use.";
}

// Checks only the 8-4-4-4-12 grouping of hex digits, not the version or variant digits. The ids
// made by NewUser pass.
bool IsUuid(const std::string& text) {
  static const std::regex kUuid("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
  return std::regex_match(text, kUuid);
}

// A storage value the server accepts: valid JSON that is an object.
bool IsJsonObject(const std::string& value) { return Json::parse(value, nullptr, false).is_object(); }

// An optional whole-number member in [0, max]; false when present and out of range or not a number.
bool PermissionIn(const Json& object, const char* name, int max, int& out) {
  auto it = object.find(name);
  // An absent or null member leaves out untouched, so the caller's initial value acts as the
  // default.
  if (it == object.end() || it->is_null()) return true;
  // A number written as 1.0 is a float to the parser and is refused here.
  if (!it->is_number_integer()) return false;
  // Compared in 64 bits before narrowing, so a huge number cannot wrap around into the permitted
  // range.
  int64_t value = it->get<int64_t>();
  if (value < 0 || value > max) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

// Every route is registered before the port is bound and the thread starts, so no request can meet
// a half-filled table. Devices have a route of their own because they pass a fixed provider name;
// the pattern routes hand over the name captured from the path.
FakeNakamaServer::FakeNakamaServer() : server_(std::make_unique<httplib::Server>()) {
  httplib::Server& s = *server_;
  s.Post("/v2/account/authenticate/device",
         [this](const Req& q, Res& r) { HandleAuthenticate(q, r, "device"); });
  s.Post(R"(/v2/account/authenticate/(apple|google|facebook|email))",
         [this](const Req& q, Res& r) { HandleAuthenticate(q, r, q.matches[1]); });
  s.Post("/v2/account/session/refresh", [this](const Req& q, Res& r) { HandleRefresh(q, r); });
  s.Put("/v2/storage", [this](const Req& q, Res& r) { HandleWrite(q, r); });
  s.Post("/v2/storage", [this](const Req& q, Res& r) { HandleRead(q, r); });
  s.Post(R"(/v2/rpc/([A-Za-z0-9_.-]+))", [this](const Req& q, Res& r) { HandleRpc(q, r); });
  s.Post(R"(/v2/account/link/(apple|google|facebook|email))",
         [this](const Req& q, Res& r) { HandleLink(q, r, Route::Link); });
  s.Post(R"(/v2/account/unlink/(apple|google|facebook|email))",
         [this](const Req& q, Res& r) { HandleLink(q, r, Route::Unlink); });
  s.Delete("/v2/account", [this](const Req& q, Res& r) { HandleDelete(q, r); });
  s.Get("/v2/server_time", [this](const Req& q, Res& r) { HandleTime(q, r); });
  // What the gateway answers for a path it has no route for.
  s.set_error_handler([](const Req&, Res& r) {
    // The handler also runs for errors the routes produced themselves. The empty-body test keeps
    // their own 404 messages, such as the one for an unknown account, from being replaced.
    if (r.status == 404 && r.body.empty()) Error(r, 404, 5, "Not Found");
  });
  // The system picks a free port, so several servers can run side by side. Binding happens here,
  // before the thread starts, so port() is valid once the constructor returns.
  port_ = s.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing before the accept loop runs, so wait for it.
  while (!server_->is_running()) std::this_thread::yield();
}

FakeNakamaServer::~FakeNakamaServer() {
  {
    // The flag has to be set and announced before stop(). A stalled handler waits on released_ and
    // would otherwise keep its worker busy, and the join below would not return.
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

// Affects requests that arrive later. One already held by Stall stays held even if the mode
// changes here; only ReleaseStalls or the destructor wakes it.
void FakeNakamaServer::SetMode(Route route, Mode mode) {
  std::lock_guard<std::mutex> guard(mutex_);
  modes_[route] = mode;
}

void FakeNakamaServer::ReleaseStalls() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Resetting the modes and raising the generation happen under one lock, so no request can slip
    // in between and start a stall that this release misses.
    for (auto& [route, mode] : modes_) {
      if (mode == Mode::Stall) mode = Mode::Normal;
    }
    ++releaseGeneration_;
  }
  released_.notify_all();
}

// Counts write requests, not objects: a request with five objects uses up one rejection.
void FakeNakamaServer::RejectNextWrites(int count) { SetLocked(rejectWrites_, count); }

// Switches to the manual clock for good; there is no way back to the system clock. The skew still
// applies: SetNow(1000) with a skew of -30 makes the server read 970.
void FakeNakamaServer::SetNow(int64_t unixSeconds) {
  std::lock_guard<std::mutex> guard(mutex_);
  manualClock_ = true;
  clockNow_ = unixSeconds;
}

void FakeNakamaServer::SetClockSkew(int64_t seconds) { SetLocked(clockSkew_, seconds); }

int64_t FakeNakamaServer::Now() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return NowLocked();
}

// The variant for code that already holds the mutex, where calling Now() would lock it twice.
int64_t FakeNakamaServer::NowLocked() const {
  int64_t source = manualClock_ ? clockNow_
                                : std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
  return source + clockSkew_;
}

void FakeNakamaServer::SetIssueTime(IssueTime issueTime) { SetLocked(issueTime_, issueTime); }

void FakeNakamaServer::SetTokenLifetime(int64_t seconds) { SetLocked(tokenLifetime_, seconds); }

void FakeNakamaServer::SetRefreshTokenLifetime(int64_t seconds) { SetLocked(refreshTokenLifetime_, seconds); }

// Does not go through SetLocked, whose single template type cannot be deduced from an optional
// member and a plain integer together.
void FakeNakamaServer::SetEpochSeconds(int64_t unixSeconds) {
  std::lock_guard<std::mutex> guard(mutex_);
  epochSeconds_ = unixSeconds;
}

// Tokens stay in their registries and are only marked here, for sessions and refreshes alike.
// Later logins still work because each issued token has a text of its own.
void FakeNakamaServer::RevokeAllTokens() {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto& [token, user] : tokens_) revoked_.insert(token);
  for (const auto& [token, user] : refreshTokens_) revoked_.insert(token);
}

void FakeNakamaServer::SetRpcDeployed(const std::string& id, bool deployed) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (deployed) {
    deployedRpcs_.insert(id);
  } else {
    deployedRpcs_.erase(id);
  }
}

void FakeNakamaServer::SetTimeServiceDeployed(bool deployed) { SetLocked(timeServiceDeployed_, deployed); }

// Only builds the text. The token is not entered in tokens_, so this server answers 401 if a
// client presents it.
std::string FakeNakamaServer::MakeToken(const std::string& userId, int64_t expiry, int64_t issuedAt) {
  Json payload{{"tid", "fake"}, {"uid", userId}, {"usn", "user_" + userId.substr(0, 8)}, {"exp", expiry}};
  if (issuedAt >= 0) payload["iat"] = issuedAt;
  return SignedToken(payload);
}

std::string FakeNakamaServer::VersionOf(const std::string& value) {
  // The buffer has room for the largest digest; size comes back as 16 for MD5, which gives 32 hex
  // digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(value.data(), value.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  // Two hex digits and the terminating zero.
  char byte[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return hex;
}

// Skips the version, permission and JSON checks and does not use up a pending rejection. An
// existing object is replaced along with its permissions, so a test can create states that a
// client write could not.
std::string FakeNakamaServer::PutObject(const std::string& userId, const std::string& key, const std::string& value,
                                        int permissionRead, int permissionWrite, const std::string& collection) {
  std::lock_guard<std::mutex> guard(mutex_);
  std::string version = VersionOf(value);
  objects_[{collection, key, userId}] = Object{value, version, permissionRead, permissionWrite};
  return version;
}

// Hands out a copy, which stays valid after the lock is gone and does not follow later writes.
std::optional<FakeNakamaServer::Object> FakeNakamaServer::GetObject(const std::string& userId, const std::string& key,
                                                                    const std::string& collection) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = objects_.find({collection, key, userId});
  if (it == objects_.end()) return std::nullopt;
  return it->second;
}

// Devices are stored under their bare id, without a provider prefix. An unknown device gives an
// empty string.
std::string FakeNakamaServer::UserIdForDevice(const std::string& deviceId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = usersByDevice_.find(deviceId);
  return it == usersByDevice_.end() ? std::string() : it->second;
}

// Includes requests that were refused or answered by a mode, since recording comes first. A
// stalled request is counted before it starts to wait, so a test can poll this to learn that it
// has arrived.
int FakeNakamaServer::Count(Route route) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = seen_.find(route);
  return it == seen_.end() ? 0 : it->second.count;
}

// Fed by Authorize, where a missing header counts too, and by HandleRefresh. An empty refresh
// token and a refused merge token are not counted.
int FakeNakamaServer::RefusedTokens() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return refusedTokens_;
}

// Holds the ids in lower case and in order of arrival. A call enters the list once its caller is
// authorized, even if the id turns out not to be deployed.
std::vector<std::string> FakeNakamaServer::RpcIds() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return rpcIds_;
}

std::string FakeNakamaServer::LastBody(Route route) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = seen_.find(route);
  return it == seen_.end() ? std::string() : it->second.body;
}

std::string FakeNakamaServer::LastAuthorization(Route route) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = seen_.find(route);
  return it == seen_.end() ? std::string() : it->second.authorization;
}

std::string FakeNakamaServer::LastPath(Route route) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = seen_.find(route);
  return it == seen_.end() ? std::string() : it->second.path;
}

// Keeps only the latest body, header and path per route, while the count goes on growing.
void FakeNakamaServer::Record(Route route, const Req& req) {
  std::lock_guard<std::mutex> guard(mutex_);
  Seen& seen = seen_[route];
  ++seen.count;
  seen.body = req.body;
  seen.authorization = req.get_header_value("Authorization");
  seen.path = req.path;
  // The library splits the query off the path, so it is put back here: a login may be recorded as
  // "/v2/account/authenticate/device?create=true".
  if (!req.params.empty()) {
    seen.path += "?";
    for (const auto& [name, value] : req.params) seen.path += name + "=" + value;
  }
}

// The http value goes into the status line and the gRPC code into the body; clients may look at
// either.
void FakeNakamaServer::Error(Res& res, int http, int code, const std::string& message, bool rpcShape) {
  res.status = http;
  Json body{{"code", code}, {"message", message}};
  if (rpcShape) body["error"] = message;
  Reply(res, body);
}

bool FakeNakamaServer::ApplyMode(Route route, const Req& req, Res& res) {
  // Record takes the mutex itself, so it has to run before the lock below.
  Record(route, req);
  std::unique_lock<std::mutex> lock(mutex_);
  Mode mode = modes_.count(route) ? modes_[route] : Mode::Normal;
  switch (mode) {
    case Mode::Normal:
      return false;
    case Mode::Fail:
      lock.unlock();
      Error(res, 500, 13, "internal error");
      return true;
    case Mode::Unauthenticated:
      lock.unlock();
      Error(res, 401, 16, "unauthenticated");
      return true;
    case Mode::Stall: {
      // Remembers the generation at arrival. Any later release changes the number, while a request
      // that stalls after that release waits for the next one.
      int generation = releaseGeneration_;
      // Waiting gives up the mutex, so other requests and ReleaseStalls can proceed meanwhile.
      // After a release the function returns false and the handler answers as usual, with the
      // state as it is by then.
      released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
      if (stopping_) {
        lock.unlock();
        Error(res, 503, 14, "stopping");
        return true;
      }
      return false;
    }
    case Mode::Garbage:
      res.set_content("<html>surely not json", "text/html");
      return true;
    case Mode::WrongShape:
      // One body carries wrongly typed members for several routes, so the same answer serves
      // login, storage, calls by id and the time service.
      Reply(res, Json{{"token", 42},
                      {"refresh_token", false},
                      {"acks", "none"},
                      {"objects", {{"value", 1}}},
                      {"payload", 7},
                      {"epoch_seconds", "soon"}});
      return true;
    case Mode::Empty:
      Reply(res, Json::object());
      return true;
  }
  return false;
}

bool FakeNakamaServer::CheckServerKey(const Req& req, Res& res) {
  // Basic authentication with the key as user name and an empty password, hence the trailing
  // colon. Login and refresh use this in place of a Bearer token.
  std::string expected = "Basic " + engine::Base64::Encode(std::string(kServerKey) + ":");
  if (req.get_header_value("Authorization") == expected) return true;
  Error(res, 401, 16, "Server key invalid");
  return false;
}

// Session and refresh tokens live in separate registries, so one kind is not accepted where the
// other is expected. Expiry is read from the token itself, so changing a lifetime setting does not
// affect tokens already issued.
bool FakeNakamaServer::TokenValid(const std::map<std::string, std::string>& registry, const std::string& token) const {
  if (!registry.count(token) || revoked_.count(token)) return false;
  std::optional<Json> payload = engine::Jwt::Payload(token);
  if (!payload || !payload->contains("exp") || !(*payload)["exp"].is_number_integer()) return false;
  // The second named by exp still counts as valid: a token issued at 1000 for 60 seconds passes at
  // 1060 and is refused at 1061. Setting the clock back makes an expired token valid again.
  return (*payload)["exp"].get<int64_t>() >= NowLocked();
}

// Takes the mutex and releases it before returning, so handlers call it without the lock and take
// the lock again for their own work.
std::optional<std::string> FakeNakamaServer::Authorize(const Req& req, Res& res, bool rpcShape) {
  std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  std::lock_guard<std::mutex> guard(mutex_);
  // A starts-with test; the scheme name must match exactly, including its capital letter.
  if (header.rfind(prefix, 0) == 0) {
    std::string token = header.substr(prefix.size());
    if (TokenValid(tokens_, token)) return tokens_.at(token);
  }
  ++refusedTokens_;
  Error(res, 401, 16, "Auth token invalid", rpcShape);
  return std::nullopt;
}

// The caller holds the lock, which covers both the clock and the token counter.
std::string FakeNakamaServer::IssueToken(const std::string& userId, int64_t lifetime,
                                         std::optional<int64_t> issuedAt) {
  int64_t now = NowLocked();
  // The running number keeps tokens distinct when user, second and lifetime are all equal. Without
  // it, revoking an old token could also hit a new one with the same text.
  Json payload{{"tid", "token-" + std::to_string(++nextTokenId_)},
               {"uid", userId},
               {"usn", "user_" + userId.substr(userId.size() > 8 ? userId.size() - 8 : 0)},
               {"exp", now + lifetime}};
  if (issueTime_ != IssueTime::None) payload["iat"] = issuedAt.value_or(now);
  return SignedToken(payload);
}

// Builds the answer body and registers both tokens; the caller holds the lock. Tokens from earlier
// sessions remain valid until they expire or are revoked, also after a refresh.
std::string FakeNakamaServer::IssueSession(const std::string& userId, bool created, std::optional<int64_t> issuedAt) {
  std::string token = IssueToken(userId, tokenLifetime_, issuedAt);
  std::string refresh = IssueToken(userId, refreshTokenLifetime_, issuedAt);
  tokens_[token] = userId;
  refreshTokens_[refresh] = userId;
  return Json{{"created", created}, {"token", token}, {"refresh_token", refresh}}.dump();
}

// Gives keys such as "google:abc". The password is checked but is not part of an e-mail key, so
// the same address with another password still leads to the same account. When problem is filled,
// the returned key is empty.
std::string FakeNakamaServer::IdentityKey(const std::string& provider, const Json& body, std::string* problem) {
  if (provider == "email") {
    std::string email = TextOf(body, "email");
    *problem = EmailProblem(email, TextOf(body, "password"));
    return problem->empty() ? "email:" + email : std::string();
  }
  std::string token = TextOf(body, "token");
  if (token.empty()) {
    *problem = TokenRequired(provider);
    return {};
  }
  problem->clear();
  return provider + ":" + token;
}

void FakeNakamaServer::HandleAuthenticate(const Req& req, Res& res, const std::string& provider) {
  if (ApplyMode(Route::Authenticate, req, res) || !CheckServerKey(req, res)) return;
  Json body = ParseBody(req);
  // A device is known by its id; every other identity by its provider too.
  std::string problem;
  std::string id;
  if (provider == "device") {
    id = TextOf(body, "id");
    problem = DeviceIdProblem(id);
  } else {
    id = IdentityKey(provider, body, &problem);
  }
  if (!problem.empty()) {
    Error(res, 400, 3, problem);
    return;
  }
  // Creation is the default; only the exact text "false" turns it off.
  bool create = req.get_param_value("create") != "false";
  // Held from the lookup through the creation, so two simultaneous logins with the same new
  // identity end up with one account.
  std::lock_guard<std::mutex> guard(mutex_);
  // Checked before the lookup, so a wrong password gives 401 and never creates anything.
  if (provider == "email" && passwords_.count(id) && passwords_[id] != TextOf(body, "password")) {
    Error(res, 401, 16, "Invalid credentials.");
    return;
  }
  auto it = usersByDevice_.find(id);
  bool created = false;
  if (it == usersByDevice_.end()) {
    if (!create) {
      Error(res, 404, 5, "User account not found.");
      return;
    }
    it = usersByDevice_.emplace(id, NewUser()).first;
    if (provider == "email") passwords_[id] = TextOf(body, "password");
    created = true;
  }
  res.set_content(IssueSession(it->second, created), "application/json");
}

void FakeNakamaServer::HandleRefresh(const Req& req, Res& res) {
  if (ApplyMode(Route::Refresh, req, res) || !CheckServerKey(req, res)) return;
  std::string token = TextOf(ParseBody(req), "token");
  std::lock_guard<std::mutex> guard(mutex_);
  if (token.empty()) {
    Error(res, 400, 3, "Refresh token is required.");
    return;
  }
  // Looks only in the refresh registry, so a session token sent here is refused and counted.
  if (!TokenValid(refreshTokens_, token)) {
    ++refusedTokens_;
    Error(res, 401, 16, "Refresh token invalid or expired.");
    return;
  }
  std::optional<int64_t> issuedAt;
  if (issueTime_ == IssueTime::KeptOnRefresh) {
    std::optional<Json> payload = engine::Jwt::Payload(token);
    // If the old token has no iat, because it was issued under another setting, issuedAt stays
    // empty and the new tokens are stamped with the current time.
    if (payload && payload->contains("iat")) issuedAt = (*payload)["iat"].get<int64_t>();
  }
  res.set_content(IssueSession(refreshTokens_.at(token), false, issuedAt), "application/json");
}

void FakeNakamaServer::HandleWrite(const Req& req, Res& res) {
  if (ApplyMode(Route::StorageWrite, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  Json body = ParseBody(req);
  // Points into body, which therefore has to outlive the loops below.
  const Json* list = body.is_object() && body.contains("objects") ? &body["objects"] : nullptr;
  // A request without objects is not an error; it gets an empty list of acks.
  if (!list || list->is_null()) {
    Reply(res, Json{{"acks", Json::array()}});
    return;
  }
  if (!list->is_array()) {
    Error(res, 400, 3, "Invalid Request");
    return;
  }
  // The input checks come first, for every object.
  for (const Json& o : *list) {
    // Only targets for the range check; the values are read again when the object is built.
    int read = 1, write = 1;
    if (!o.is_object() || TextOf(o, "collection").empty()) return Error(res, 400, 3, "Invalid collection.");
    if (TextOf(o, "key").empty()) return Error(res, 400, 3, "Invalid key.");
    if (!PermissionIn(o, "permission_read", 2, read)) return Error(res, 400, 3, "Invalid read permission.");
    if (!PermissionIn(o, "permission_write", 1, write)) return Error(res, 400, 3, "Invalid write permission.");
    // The value must be a string containing JSON text. An object nested directly in the request
    // reads as empty text and fails here.
    if (!IsJsonObject(TextOf(o, "value"))) return Error(res, 400, 3, "Value must be a JSON object.");
  }
  // Then all of them are written, or none.
  std::lock_guard<std::mutex> guard(mutex_);
  // Comes after the input checks, so a malformed request does not use up a rejection.
  if (rejectWrites_ > 0) {
    --rejectWrites_;
    return Error(res, 400, 3, kVersionCheckFailed);
  }
  // Objects collect here first, so a return halfway through the loop leaves the stored ones
  // unchanged. If a key appears twice in one request, both entries are compared with the stored
  // version and the later one wins.
  std::map<ObjectKey, Object> written;
  Json acks = Json::array();
  for (const Json& o : *list) {
    ObjectKey key{TextOf(o, "collection"), TextOf(o, "key"), *user};
    std::string version = TextOf(o, "version");
    auto existing = objects_.find(key);
    // An empty version writes unconditionally, "*" demands that the object does not exist yet, and
    // any other text must equal the stored version. Write permission is tested before the version,
    // so a read-only object reports permission even when the version is wrong too.
    if (existing != objects_.end()) {
      if (existing->second.permissionWrite == 0) return Error(res, 400, 3, kPermissionDenied);
      if (version == "*" || (!version.empty() && version != existing->second.version)) {
        return Error(res, 400, 3, kVersionCheckFailed);
      }
    } else if (!version.empty() && version != "*") {
      return Error(res, 400, 3, kVersionCheckFailed);
    }
    // Starts from owner-only permissions, not from those of the object being replaced. A write
    // that omits them resets them to 1.
    Object object{TextOf(o, "value"), VersionOf(TextOf(o, "value")), 1, 1};
    PermissionIn(o, "permission_read", 2, object.permissionRead);
    PermissionIn(o, "permission_write", 1, object.permissionWrite);
    acks.push_back(Json{{"collection", std::get<0>(key)},
                        {"key", std::get<1>(key)},
                        {"version", object.version},
                        {"user_id", *user}});
    written[key] = std::move(object);
  }
  for (auto& [key, object] : written) objects_[key] = std::move(object);
  Reply(res, Json{{"acks", acks}});
}

void FakeNakamaServer::HandleRead(const Req& req, Res& res) {
  if (ApplyMode(Route::StorageRead, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  Json body = ParseBody(req);
  const Json* ids = body.is_object() && body.contains("object_ids") ? &body["object_ids"] : nullptr;
  if (!ids || ids->is_null()) {
    Reply(res, Json{{"objects", Json::array()}});
    return;
  }
  if (!ids->is_array()) return Error(res, 400, 3, "Invalid Request");
  // Every id is checked before the lookup, so one bad entry fails the whole request.
  for (const Json& id : *ids) {
    if (!id.is_object() || TextOf(id, "collection").empty()) return Error(res, 400, 3, "Invalid collection.");
    if (TextOf(id, "key").empty()) return Error(res, 400, 3, "Invalid key.");
    std::string owner = TextOf(id, "user_id");
    if (!owner.empty() && !IsUuid(owner)) return Error(res, 400, 3, "Invalid user ID.");
  }
  std::lock_guard<std::mutex> guard(mutex_);
  Json objects = Json::array();
  for (const Json& id : *ids) {
    std::string owner = TextOf(id, "user_id");
    auto it = objects_.find({TextOf(id, "collection"), TextOf(id, "key"), owner});
    // Missing and unreadable objects are both left out without an error. The answer can be shorter
    // than the request, and the client cannot tell the two cases apart.
    if (it == objects_.end()) continue;
    // Public objects for everyone, owner-readable ones for their owner only.
    const Object& object = it->second;
    bool readable = object.permissionRead == 2 || (object.permissionRead == 1 && owner == *user);
    if (!readable) continue;
    objects.push_back(Json{{"collection", TextOf(id, "collection")},
                           {"key", TextOf(id, "key")},
                           {"user_id", owner},
                           {"value", object.value},
                           {"version", object.version},
                           {"permission_read", object.permissionRead},
                           {"permission_write", object.permissionWrite}});
  }
  Reply(res, Json{{"objects", objects}});
}

void FakeNakamaServer::HandleRpc(const Req& req, Res& res) {
  if (ApplyMode(Route::Rpc, req, res)) return;
  std::optional<std::string> caller = Authorize(req, res, true);
  if (!caller) return;
  std::string id = req.matches[1];
  // Ids are compared in lower case, so "Account_Merge" reaches the merge. A name given to
  // SetRpcDeployed therefore matches only if it is in lower case.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  bool deployed = false;
  {
    // The lock ends with this block because HandleMerge locks again through ApplyMode.
    std::lock_guard<std::mutex> guard(mutex_);
    rpcIds_.push_back(id);
    deployed = deployedRpcs_.count(id) > 0;
  }
  if (!deployed) return Error(res, 404, 5, "RPC function not found", true);
  Json body = ParseBody(req);
  // The body must be a JSON string, usually with further JSON inside it; a bare object is refused.
  if (!body.is_string()) return Error(res, 400, 3, "Payload must be a JSON string", true);
  if (id == kAccountMerge) return HandleMerge(req, res, *caller);
  if (id == kAssociateAnalyticsId) {
    std::lock_guard<std::mutex> guard(mutex_);
    analyticsIds_[*caller] = body.get<std::string>();
  }
  Reply(res, Json{{"id", id}, {"payload", ""}});
}

// The caller holds the lock. Ids come from a counter and are the same on each run, starting with
// one that ends in 000000000001. With 36 characters and the terminating zero they fit the buffer.
std::string FakeNakamaServer::NewUser() {
  char uid[40];
  std::snprintf(uid, sizeof uid, "00000000-0000-4000-8000-%012d", ++nextUser_);
  return uid;
}

void FakeNakamaServer::HandleLink(const Req& req, Res& res, Route route) {
  if (ApplyMode(route, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  std::string provider = req.matches[1];
  Json body = ParseBody(req);
  // Branches off before IdentityKey, which would refuse a request without a token, while unlinking
  // permits one.
  if (route == Route::Unlink) return HandleUnlink(res, *user, provider, body);
  std::string problem;
  std::string key = IdentityKey(provider, body, &problem);
  if (!problem.empty()) return Error(res, 400, 3, problem);
  std::lock_guard<std::mutex> guard(mutex_);
  auto owner = usersByDevice_.find(key);
  // Linking an identity the caller already owns succeeds again; for e-mail it also sets the
  // password anew.
  if (owner != usersByDevice_.end() && owner->second != *user) {
    return Error(res, 409, 6, InUse(provider));
  }
  usersByDevice_[key] = *user;
  if (provider == "email") passwords_[key] = TextOf(body, "password");
  Reply(res, Json::object());
}

void FakeNakamaServer::HandleUnlink(Res& res, const std::string& user, const std::string& provider, const Json& body) {
  // Without a token (or e-mail) the caller's identity of that provider goes, whatever it is.
  std::string named = provider == "email" ? TextOf(body, "email") : TextOf(body, "token");
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> owned, matching;
  for (const auto& [identity, owner] : usersByDevice_) {
    if (owner != user) continue;
    // Device ids count as ways in as well. With a device and one Google identity there are two
    // owned and one matching, so unlinking Google goes through; with Google alone it is one of one
    // and refused.
    owned.push_back(identity);
    // The colon belongs to the test. Bare device ids are not meant to match a provider, and so are
    // kept.
    bool ofProvider = identity.rfind(provider + ":", 0) == 0;
    if (ofProvider && (named.empty() || identity == provider + ":" + named)) matching.push_back(identity);
  }
  // The server refuses to leave an account without a way in, and says the same when the
  // account has no such identity.
  if (matching.empty() || matching.size() == owned.size()) {
    return Error(res, 403, 7, "Cannot unlink last account identity, check profile exists and is not last link.");
  }
  for (const std::string& identity : matching) usersByDevice_.erase(identity);
  Reply(res, Json::object());
}

// Leaves usersByDevice_ to the caller: a merge hands the identities over, while a deletion erases
// them.
void FakeNakamaServer::DropAccount(const std::string& userId) {
  std::erase_if(objects_, [&](const auto& entry) { return std::get<2>(entry.first) == userId; });
  for (const auto* registry : {&tokens_, &refreshTokens_}) {
    for (const auto& [token, owner] : *registry) {
      if (owner == userId) revoked_.insert(token);
    }
  }
}

// Applies a mode of its own after the one for calls by id, so a merge is counted under both routes
// and can be made to fail without disturbing other calls.
void FakeNakamaServer::HandleMerge(const Req& req, Res& res, const std::string& caller) {
  if (ApplyMode(Route::Merge, req, res)) return;
  Json body = ParseBody(req);
  // Parsed twice: the body is a JSON string whose text is again JSON.
  Json payload = body.is_string() ? Json::parse(body.get<std::string>(), nullptr, false) : Json();
  std::string fromToken = TextOf(payload, "FromAccountSessionToken");
  std::lock_guard<std::mutex> guard(mutex_);
  // The session token of the other account shows that the caller has access to it too. It must be
  // live, not merely known.
  if (!TokenValid(tokens_, fromToken)) {
    return Error(res, 401, 16, "The account to merge has no valid session.", true);
  }
  std::string mergedAway = tokens_.at(fromToken);
  if (mergedAway == caller) return Error(res, 400, 3, "An account cannot merge with itself.", true);
  // The caller's account takes every identity of the other one, which then ends.
  for (auto& [identity, owner] : usersByDevice_) {
    if (owner == mergedAway) owner = caller;
  }
  // The storage of the merged account is deleted, not moved to the caller.
  DropAccount(mergedAway);
  Reply(res, Json{{"id", kAccountMerge}, {"payload", ""}});
}

void FakeNakamaServer::HandleDelete(const Req& req, Res& res) {
  if (ApplyMode(Route::DeleteAccount, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  std::lock_guard<std::mutex> guard(mutex_);
  // With its identity gone, a later login from the same device creates a new account under a new
  // id.
  std::erase_if(usersByDevice_, [&](const auto& entry) { return entry.second == *user; });
  DropAccount(*user);
  Reply(res, Json::object());
}

std::string FakeNakamaServer::UserIdForIdentity(const std::string& provider, const std::string& token) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = usersByDevice_.find(provider + ":" + token);
  return it == usersByDevice_.end() ? std::string() : it->second;
}

// Adds the identity without any input checks. If it already belonged to someone, it now points to
// the new account.
std::string FakeNakamaServer::CreateAccount(const std::string& provider, const std::string& token,
                                            const std::string& password) {
  std::lock_guard<std::mutex> guard(mutex_);
  std::string user = NewUser();
  usersByDevice_[provider + ":" + token] = user;
  if (provider == "email") passwords_[provider + ":" + token] = password;
  return user;
}

std::vector<std::string> FakeNakamaServer::IdentitiesOf(const std::string& userId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  for (const auto& [identity, owner] : usersByDevice_) {
    if (owner != userId) continue;
    // Keys without a colon are device ids and get a prefix here, so all entries have the same
    // form.
    out.push_back(identity.find(':') == std::string::npos ? "device:" + identity : identity);
  }
  return out;
}

std::vector<std::string> FakeNakamaServer::KeysOf(const std::string& userId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  // Covers all collections, so a key present in two of them is listed twice. The order follows
  // collection, then key.
  for (const auto& [key, object] : objects_) {
    if (std::get<2>(key) == userId) out.push_back(std::get<1>(key));
  }
  return out;
}

std::string FakeNakamaServer::AnalyticsIdOf(const std::string& userId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = analyticsIds_.find(userId);
  return it == analyticsIds_.end() ? std::string() : it->second;
}

// Needs neither token nor server key. When the service is not deployed, the answer matches that of
// an unknown path, though the request is still recorded.
void FakeNakamaServer::HandleTime(const Req& req, Res& res) {
  if (ApplyMode(Route::ServerTime, req, res)) return;
  std::lock_guard<std::mutex> guard(mutex_);
  if (!timeServiceDeployed_) return Error(res, 404, 5, "Not Found");
  // A fixed value is given out as it is, without the skew; otherwise the server's own clock
  // answers.
  Reply(res, Json{{"epoch_seconds", epochSeconds_ ? *epochSeconds_ : NowLocked()}});
}

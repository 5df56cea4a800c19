#include "support/FakeNakamaServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/util/Base64.h"
#include "engine/util/Jwt.h"

using Json = nlohmann::json;

namespace {

Json ParseBody(const httplib::Request& req) { return Json::parse(req.body, nullptr, false); }

void Reply(httplib::Response& res, const Json& body) { res.set_content(body.dump(), "application/json"); }

}  // namespace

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
  port_ = s.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing before the accept loop runs, so wait for it.
  while (!server_->is_running()) std::this_thread::yield();
}

FakeNakamaServer::~FakeNakamaServer() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void FakeNakamaServer::SetMode(Route route, Mode mode) {
  std::lock_guard<std::mutex> guard(mutex_);
  modes_[route] = mode;
}

void FakeNakamaServer::ReleaseStalls() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto& [route, mode] : modes_) {
      if (mode == Mode::Stall) mode = Mode::Normal;
    }
    ++releaseGeneration_;
  }
  released_.notify_all();
}

void FakeNakamaServer::RejectNextWrites(int count) {
  std::lock_guard<std::mutex> guard(mutex_);
  rejectWrites_ = count;
}

void FakeNakamaServer::SetTokenExpiry(int64_t unixSeconds) {
  std::lock_guard<std::mutex> guard(mutex_);
  tokenExpiry_ = unixSeconds;
}

void FakeNakamaServer::SetEpochSeconds(int64_t unixSeconds) {
  std::lock_guard<std::mutex> guard(mutex_);
  epochSeconds_ = unixSeconds;
}

void FakeNakamaServer::RevokeAllTokens() {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto& [token, user] : tokens_) revoked_.insert(token);
}

std::string FakeNakamaServer::MakeToken(const std::string& userId, int64_t expiry) {
  Json header{{"alg", "HS256"}, {"typ", "JWT"}};
  Json payload{{"tid", "fake"}, {"uid", userId}, {"usn", "user_" + userId.substr(0, 8)}, {"exp", expiry}};
  return engine::Jwt::Base64UrlEncode(header.dump()) + "." + engine::Jwt::Base64UrlEncode(payload.dump()) + ".c2lnbmF0dXJl";
}

std::string FakeNakamaServer::NextVersion() { return "ver" + std::to_string(++nextVersion_); }

std::string FakeNakamaServer::PutObject(const std::string& userId, const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  std::string version = NextVersion();
  objects_[{userId, key}] = Object{value, version};
  return version;
}

std::optional<FakeNakamaServer::Object> FakeNakamaServer::GetObject(const std::string& userId,
                                                                    const std::string& key) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = objects_.find({userId, key});
  if (it == objects_.end()) return std::nullopt;
  return it->second;
}

std::string FakeNakamaServer::UserIdForDevice(const std::string& deviceId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = usersByDevice_.find(deviceId);
  return it == usersByDevice_.end() ? std::string() : it->second;
}

int FakeNakamaServer::Count(Route route) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = seen_.find(route);
  return it == seen_.end() ? 0 : it->second.count;
}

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

void FakeNakamaServer::Record(Route route, const Req& req) {
  std::lock_guard<std::mutex> guard(mutex_);
  Seen& seen = seen_[route];
  ++seen.count;
  seen.body = req.body;
  seen.authorization = req.get_header_value("Authorization");
  seen.path = req.path;
  if (!req.params.empty()) {
    seen.path += "?";
    for (const auto& [name, value] : req.params) seen.path += name + "=" + value;
  }
}

void FakeNakamaServer::Error(Res& res, int http, int code, const std::string& message) {
  res.status = http;
  Reply(res, Json{{"error", message}, {"code", code}, {"message", message}});
}

bool FakeNakamaServer::ApplyMode(Route route, const Req& req, Res& res) {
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
      int generation = releaseGeneration_;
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
  std::string expected = "Basic " + engine::Base64::Encode(std::string(kServerKey) + ":");
  if (req.get_header_value("Authorization") == expected) return true;
  Error(res, 401, 16, "Server key invalid");
  return false;
}

std::optional<std::string> FakeNakamaServer::Authorize(const Req& req, Res& res) {
  std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  std::lock_guard<std::mutex> guard(mutex_);
  if (header.rfind(prefix, 0) == 0) {
    std::string token = header.substr(prefix.size());
    auto it = tokens_.find(token);
    if (it != tokens_.end() && !revoked_.count(token)) return it->second;
  }
  Error(res, 401, 16, "Auth token invalid");
  return std::nullopt;
}

std::string FakeNakamaServer::IssueSession(const std::string& userId, bool created) {
  std::string token = MakeToken(userId, tokenExpiry_);
  std::string refresh = MakeToken(userId, tokenExpiry_ + 3600);
  // Tokens minted in the same second for the same user are equal; a salt keeps them apart.
  token += std::to_string(tokens_.size());
  tokens_[token] = userId;
  tokens_[refresh] = userId;
  return Json{{"created", created}, {"token", token}, {"refresh_token", refresh}}.dump();
}

void FakeNakamaServer::HandleAuthenticate(const Req& req, Res& res, const std::string& provider) {
  if (ApplyMode(Route::Authenticate, req, res) || !CheckServerKey(req, res)) return;
  Json body = ParseBody(req);
  // A device is known by its id; every other identity by its provider too.
  std::string id = provider == "device" ? (body.is_object() && body.contains("id") && body["id"].is_string()
                                               ? body["id"].get<std::string>()
                                               : std::string())
                                        : IdentityKey(provider, body);
  if (id.empty()) {
    Error(res, 400, 3, provider == "device" ? "Device ID is required" : "Token is required");
    return;
  }
  bool create = req.get_param_value("create") != "false";
  std::lock_guard<std::mutex> guard(mutex_);
  if (provider == "email" && passwords_.count(id) && passwords_[id] != body.value("password", "")) {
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
    if (provider == "email") passwords_[id] = body.value("password", "");
    created = true;
  }
  res.set_content(IssueSession(it->second, created), "application/json");
}

void FakeNakamaServer::HandleRefresh(const Req& req, Res& res) {
  if (ApplyMode(Route::Refresh, req, res) || !CheckServerKey(req, res)) return;
  Json body = ParseBody(req);
  std::lock_guard<std::mutex> guard(mutex_);
  if (!body.is_object() || !body.contains("token") || !body["token"].is_string() ||
      !tokens_.count(body["token"].get<std::string>()) || revoked_.count(body["token"].get<std::string>())) {
    Error(res, 401, 16, "Refresh token invalid or expired.");
    return;
  }
  res.set_content(IssueSession(tokens_[body["token"].get<std::string>()], false), "application/json");
}

void FakeNakamaServer::HandleWrite(const Req& req, Res& res) {
  if (ApplyMode(Route::StorageWrite, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  Json body = ParseBody(req);
  if (!body.is_object() || !body.contains("objects") || !body["objects"].is_array()) {
    Error(res, 400, 3, "Invalid Request");
    return;
  }
  std::lock_guard<std::mutex> guard(mutex_);
  Json acks = Json::array();
  for (const Json& o : body["objects"]) {
    if (!o.is_object() || !o.value("collection", "").size() || !o.value("key", "").size() ||
        !o.contains("value") || !o["value"].is_string()) {
      Error(res, 400, 3, "Invalid Request");
      return;
    }
    std::string version = o.value("version", "");
    auto key = std::make_pair(*user, o["key"].get<std::string>());
    auto existing = objects_.find(key);
    bool mismatch = rejectWrites_ > 0 ||
                    (version == "*" && existing != objects_.end()) ||
                    (!version.empty() && version != "*" &&
                     (existing == objects_.end() || existing->second.version != version));
    if (mismatch) {
      if (rejectWrites_ > 0) --rejectWrites_;
      Error(res, 400, 3, "Storage write rejected - version check failed.");
      return;
    }
    std::string newVersion = NextVersion();
    objects_[key] = Object{o["value"].get<std::string>(), newVersion};
    acks.push_back(Json{{"collection", o["collection"]}, {"key", o["key"]}, {"version", newVersion}, {"user_id", *user}});
  }
  Reply(res, Json{{"acks", acks}});
}

void FakeNakamaServer::HandleRead(const Req& req, Res& res) {
  if (ApplyMode(Route::StorageRead, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  Json body = ParseBody(req);
  if (!body.is_object() || !body.contains("object_ids") || !body["object_ids"].is_array()) {
    Error(res, 400, 3, "Invalid Request");
    return;
  }
  std::lock_guard<std::mutex> guard(mutex_);
  Json objects = Json::array();
  for (const Json& id : body["object_ids"]) {
    std::string owner = id.value("user_id", "");
    auto it = objects_.find({owner, id.value("key", "")});
    if (it == objects_.end()) continue;
    objects.push_back(Json{{"collection", id.value("collection", "")},
                           {"key", id.value("key", "")},
                           {"user_id", owner},
                           {"value", it->second.value},
                           {"version", it->second.version}});
  }
  Reply(res, Json{{"objects", objects}});
}

void FakeNakamaServer::HandleRpc(const Req& req, Res& res) {
  if (ApplyMode(Route::Rpc, req, res)) return;
  std::optional<std::string> caller = Authorize(req, res);
  if (!caller) return;
  Json body = ParseBody(req);
  if (!body.is_string()) {
    Error(res, 400, 3, "Payload must be a JSON string");
    return;
  }
  std::string id = req.matches[1];
  {
    std::lock_guard<std::mutex> guard(mutex_);
    rpcIds_.push_back(id);
  }
  if (id == "account_merge") {
    HandleMerge(req, res, *caller);
    return;
  }
  Reply(res, Json{{"id", id}, {"payload", ""}});
}

std::string FakeNakamaServer::NewUser() {
  char uid[40];
  std::snprintf(uid, sizeof uid, "00000000-0000-4000-8000-%012d", ++nextUser_);
  return uid;
}

std::string FakeNakamaServer::IdentityKey(const std::string& provider, const Json& body) {
  const char* field = provider == "email" ? "email" : "token";
  if (!body.is_object() || !body.contains(field) || !body[field].is_string()) return {};
  std::string value = body[field].get<std::string>();
  return value.empty() ? std::string() : provider + ":" + value;
}

void FakeNakamaServer::HandleLink(const Req& req, Res& res, Route route) {
  if (ApplyMode(route, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  std::string provider = req.matches[1];
  Json body = ParseBody(req);
  std::lock_guard<std::mutex> guard(mutex_);
  if (route == Route::Unlink) {
    // The client sends no token to unlink: the caller's identities of that provider go.
    std::erase_if(usersByDevice_, [&](const auto& entry) {
      return entry.second == *user && entry.first.rfind(provider + ":", 0) == 0;
    });
    Reply(res, Json::object());
    return;
  }
  std::string key = IdentityKey(provider, body);
  if (key.empty()) {
    Error(res, 400, 3, "Token is required");
    return;
  }
  auto owner = usersByDevice_.find(key);
  if (owner != usersByDevice_.end() && owner->second != *user) {
    Error(res, 409, 6, "Identity is already in use by another account.");
    return;
  }
  usersByDevice_[key] = *user;
  if (provider == "email") passwords_[key] = body.value("password", "");
  Reply(res, Json::object());
}

void FakeNakamaServer::DropAccount(const std::string& userId) {
  std::erase_if(objects_, [&](const auto& entry) { return entry.first.first == userId; });
  for (const auto& [token, owner] : tokens_) {
    if (owner == userId) revoked_.insert(token);
  }
}

void FakeNakamaServer::HandleMerge(const Req& req, Res& res, const std::string& caller) {
  if (ApplyMode(Route::Merge, req, res)) return;
  Json body = ParseBody(req);
  Json payload = body.is_string() ? Json::parse(body.get<std::string>(), nullptr, false) : Json();
  std::string fromToken = payload.is_object() ? payload.value("FromAccountSessionToken", "") : "";
  std::lock_guard<std::mutex> guard(mutex_);
  auto from = tokens_.find(fromToken);
  if (from == tokens_.end() || revoked_.count(fromToken)) {
    Error(res, 401, 16, "The account to merge has no valid session.");
    return;
  }
  std::string mergedAway = from->second;
  if (mergedAway == caller) {
    Error(res, 400, 3, "An account cannot merge with itself.");
    return;
  }
  // The caller's account takes every identity of the other one, which then ends.
  for (auto& [identity, owner] : usersByDevice_) {
    if (owner == mergedAway) owner = caller;
  }
  DropAccount(mergedAway);
  Reply(res, Json{{"id", "account_merge"}, {"payload", ""}});
}

void FakeNakamaServer::HandleDelete(const Req& req, Res& res) {
  if (ApplyMode(Route::DeleteAccount, req, res)) return;
  std::optional<std::string> user = Authorize(req, res);
  if (!user) return;
  std::lock_guard<std::mutex> guard(mutex_);
  std::erase_if(usersByDevice_, [&](const auto& entry) { return entry.second == *user; });
  DropAccount(*user);
  Reply(res, Json::object());
}

std::string FakeNakamaServer::UserIdForIdentity(const std::string& provider, const std::string& token) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = usersByDevice_.find(provider + ":" + token);
  return it == usersByDevice_.end() ? std::string() : it->second;
}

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
    out.push_back(identity.find(':') == std::string::npos ? "device:" + identity : identity);
  }
  return out;
}

std::vector<std::string> FakeNakamaServer::KeysOf(const std::string& userId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  for (const auto& [key, object] : objects_) {
    if (key.first == userId) out.push_back(key.second);
  }
  return out;
}

void FakeNakamaServer::HandleTime(const Req& req, Res& res) {
  if (ApplyMode(Route::ServerTime, req, res)) return;
  std::lock_guard<std::mutex> guard(mutex_);
  Reply(res, Json{{"epoch_seconds", epochSeconds_}});
}

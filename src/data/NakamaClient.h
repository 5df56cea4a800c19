#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/NakamaSession.h"
#include "data/NakamaTypes.h"
#include "engine/net/HttpClient.h"

// Client of the game backend's HTTP API (version 2, JSON). Requests run off the main thread;
// every callback runs on the main thread, exactly once, unless the client is destroyed first.
// A malformed answer (not JSON, missing fields, wrong types) is a failed call.
class NakamaClient {
 public:
  struct Options {
    std::string scheme = "http";
    std::string host;
    int port = 0;
    std::string serverKey;  // never logged
    double timeoutSeconds = 15;
    bool autoRefreshSession = true;
  };
  template <class T>
  using Callback = std::function<void(NakamaResult<T>)>;

  // onReAuthenticate is called when the session cannot be used or refreshed any more.
  NakamaClient(Options options, std::function<void()> onReAuthenticate = {});
  void SetOnReAuthenticate(std::function<void()> onReAuthenticate) { onReAuthenticate_ = std::move(onReAuthenticate); }
  // Called after every renewal of the session (by a call that needed it, or SessionRefresh).
  void SetOnSessionRefreshed(std::function<void()> onRefreshed) { onSessionRefreshed_ = std::move(onRefreshed); }
  ~NakamaClient();
  NakamaClient(const NakamaClient&) = delete;
  NakamaClient& operator=(const NakamaClient&) = delete;

  const std::optional<NakamaSession>& Session() const { return session_; }
  void SetSession(std::optional<NakamaSession> session) { session_ = std::move(session); }
  const Options& options() const { return options_; }

  // Each keeps the returned session.
  void AuthenticateDevice(const std::string& id, bool create, Callback<NakamaSession> onDone);
  // provider: "apple", "google", "facebook".
  void AuthenticateProvider(std::string_view provider, const std::string& token, bool create,
                            Callback<NakamaSession> onDone);
  // Renews the session with its refresh token. Renewals asked for while one is on its way
  // share its answer.
  void SessionRefresh(Callback<NakamaSession> onDone);

  void WriteStorageObjects(std::vector<NakamaWriteStorageObject> objects,
                           Callback<std::vector<NakamaStorageObjectAck>> onDone);
  void ReadStorageObjects(std::vector<NakamaStorageObjectId> ids, Callback<std::vector<NakamaStorageObject>> onDone);
  // The payload goes as a JSON string; the answer's "payload" text is delivered.
  void Rpc(std::string_view id, const std::string& payload, Callback<std::string> onDone);
  void LinkProvider(std::string_view provider, const std::string& token, Callback<bool> onDone);
  void UnlinkProvider(std::string_view provider, const std::string& token, Callback<bool> onDone);
  // The e-mail identity: {"email", "password"} in place of a token.
  void AuthenticateEmail(const std::string& email, const std::string& password, bool create,
                         Callback<NakamaSession> onDone);
  void LinkEmail(const std::string& email, const std::string& password, Callback<bool> onDone);
  void UnlinkEmail(const std::string& email, const std::string& password, Callback<bool> onDone);
  // Deletes the session's account on the backend.
  void DeleteAccount(Callback<bool> onDone);

  // The answer's JSON object, or the call's error (exposed for the tests of the answer rules).
  static NakamaResult<nlohmann::json> ParseAnswer(const engine::HttpResponse& response);

 private:
  using Json = nlohmann::json;
  using JsonCallback = std::function<void(NakamaResult<Json>)>;

  void SendBasic(std::string method, std::string path, Json body, JsonCallback onDone);
  void SendBearer(std::string method, std::string path, Json body, JsonCallback onDone);
  void SendWithToken(std::string method, std::string path, Json body, JsonCallback onDone);
  void Send(engine::HttpRequest request, JsonCallback onDone);
  // renewing: the session a refresh answer replaces (its tokens are judged against it).
  void AuthenticateAt(std::string path, Json body, Callback<NakamaSession> onDone,
                      std::optional<NakamaSession> renewing = std::nullopt);
  void SendAccountCall(std::string method, std::string path, Json body, Callback<bool> onDone);
  engine::HttpRequest MakeRequest(std::string method, std::string path, const Json& body) const;

  Options options_;
  std::function<void()> onReAuthenticate_;
  std::function<void()> onSessionRefreshed_;
  std::optional<NakamaSession> session_;
  std::vector<Callback<NakamaSession>> refreshWaiters_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

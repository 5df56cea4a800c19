#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/BackendSettings.h"
#include "data/NakamaAuthProvider.h"
#include "data/NakamaClient.h"
#include "data/NakamaLog.h"
#include "data/NakamaLoginState.h"
#include "data/NakamaSession.h"
#include "data/NakamaTimer.h"
#include "data/NakamaTypes.h"
#include "data/UnreachableNotice.h"
#include "data/auth/NakamaAccountLink.h"
#include "engine/core/Ref.h"

// The backend session: an anonymous account keyed by the device id, the stored session token,
// renewal before the token's own lifetime runs out (a device login when it cannot be renewed),
// re-authentication after failures (retried with a doubling wait), and a report, once per
// start, that the first attempt has ended whatever its result.
class NakamaServer {
 public:
  static constexpr std::string_view LoginStateKey = "nakama.login_state";
  static constexpr std::string_view TokenKey = "nakama.token";
  static constexpr std::string_view EnvironmentKey = "Environment";
  static constexpr float InitialSecondsToWait = 2;
  static constexpr float MaxSecondsToWait = 120;

  NakamaServer();
  virtual ~NakamaServer();
  NakamaServer(const NakamaServer&) = delete;
  NakamaServer& operator=(const NakamaServer&) = delete;

  // Values of the session asset.
  std::vector<NakamaEnvironmentDefinition> environments;
  NakamaLog::LogLevel logLevel = NakamaLog::LogLevel::Info;
  double requestTimeoutSeconds = 15;

  void StartServer(std::string quorlanId, std::vector<std::unique_ptr<NakamaAuthProvider>> supportedAuthProviders,
                   std::optional<NakamaEnvironmentType> env = std::nullopt);
  void StopServer() { Dispose(); }
  virtual void Dispose();
  // Drops the session and logs the device in again. Also the client's re-authentication callback.
  virtual void ReAuthenticate();
  // Re-authenticates on backend status 13 (internal) or 16 (unauthenticated).
  void HandleException(const NakamaError& e);

  // Called at once when the first attempt has already ended. The id unsubscribes.
  int SubscribeOnInitFinishedEvent(std::function<void()> callback);
  void UnSubscribeOnInitFinishedEvent(int id);
  void OnInitFinished();

  std::string UserId() const;
  const std::string& DeviceId() const { return _loginState.DeviceID(); }
  NakamaClient* Client() const { return client_.get(); }
  // Replaces the client of the current account (account switch).
  void SetClient(std::unique_ptr<NakamaClient> client) { client_ = std::move(client); }
  bool IsInitFinished() const { return isInitFinished_; }
  bool IsUserAuthenticated() const { return isUserAuthenticated_; }
  NakamaTimer* Timer() const { return timer_.Get(); }
  const std::string& GetQuorlanID() const { return _quorlanId; }
  int AuthenticationAttempts() const { return _authenticationAttempts; }
  template <class T>
  T* GetAuthProvider() const {
    for (const auto& p : _authProviders) {
      if (T* typed = dynamic_cast<T*>(p.get())) return typed;
    }
    return nullptr;
  }
  // A client for the current environment; null (logged) when no environment matches.
  std::unique_ptr<NakamaClient> NewClient();
  // Links the provider of type T to the current account, with the hand-off to an account
  // merge when another account owns the identity (NakamaAccountLink::Link).
  template <class T>
  void LinkProvider(INakamaAccountMergeHandler& mergeHandler, NakamaAccountLink::LinkDone onDone) {
    NakamaAccountLink::Link(*this, GetAuthProvider<T>(), T::kTypeName, mergeHandler, std::move(onDone));
  }
  template <class T>
  void UnlinkProvider(std::function<void(bool)> onDone) {
    NakamaAccountLink::Unlink(GetAuthProvider<T>(), T::kTypeName, std::move(onDone));
  }
  // The account switch after a merge that kept the other account: its client becomes the
  // session's client and its session is taken up (token stored, refresh scheduled).
  void SwitchAccount(std::unique_ptr<NakamaClient> client);
  // Forgets the session and its stored token (the account was deleted); no login follows
  // until the next start.
  void DropSession();
  // Expires when the session object goes; answers that arrive later are dropped.
  std::weak_ptr<bool> AliveToken() const { return alive_; }
  // Calls by id that this deployment does not provide (answered "RPC function not found"
  // during this run): noted with one warning each and not asked again.
  bool IsRpcMissing(std::string_view id) const { return missingRpcs_.count(std::string(id)) > 0; }
  void NoteRpcMissing(std::string_view id, std::string_view consequence);
  void DEBUG_ClearUserTokens();

  std::vector<std::function<void(AccountMergeOption)>> OnAccountMerged;
  std::vector<std::function<void()>> OnUserAuthenticated;

 private:
  void Init();
  void Authenticate();
  void OnAuthenticationFailed(const NakamaError& error);
  void SessionCreated(const std::optional<NakamaSession>& session);
  // Renews the session with its refresh token before it runs out; a login when it cannot.
  void RefreshSession();
  // A renewal of the current client's session: the new token is stored and the next renewal
  // scheduled.
  void OnSessionRefreshed();
  void ScheduleRefresh(const NakamaSession& session);
  void AssociateAnalyticsId();
  NakamaTimer::Callback ReAuthenticateCallback();
  NakamaTimer::Callback RefreshCallback();
  // Cancels the pending login and the pending renewal: one of them is pending at a time.
  void CancelReAuthenticate();
  void ScheduleReAuthenticate(float delaySeconds);
  NakamaEnvironmentType SelectedEnvironment() const;

  std::unique_ptr<NakamaClient> client_;
  bool isInitFinished_ = false;
  bool isUserAuthenticated_ = false;
  engine::Ref<NakamaTimer> timer_;
  std::string _quorlanId;
  NakamaLoginState _loginState;
  std::vector<std::unique_ptr<NakamaAuthProvider>> _authProviders;
  std::vector<std::pair<int, std::function<void()>>> _onInitFinishedEvent;
  int nextListenerId_ = 0;
  int _authenticationAttempts = 0;
  std::optional<NakamaEnvironmentType> _customEnv;
  UnreachableNotice unreachable_;
  std::set<std::string> missingRpcs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/*
 * Keeps one backend session alive from StartServer to Dispose. Init resumes the stored token or
 * falls back to a device login; both end in SessionCreated, which stores the token, tells the
 * listeners and schedules a renewal. Failures schedule another login with a growing wait. Logins
 * and renewals share one timer object, and each new step cancels what was pending. Answers that
 * arrive late are checked against the alive token and the current client where a switch or
 * teardown may have come between.
 */
#include "data/NakamaServer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/NakamaRpcIds.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"

namespace {

// Stream formatting keeps six significant digits and drops trailing zeros, so 3600 prints as
// "3600".
std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

NakamaServer::NakamaServer() = default;

NakamaServer::~NakamaServer() {
  *alive_ = false;
  // Within a destructor the virtual call reaches this class's Dispose, since any derived part is
  // already destroyed.
  Dispose();
}

// The timer must exist before Init runs, because scheduling without one silently does nothing and
// a failed first login would never be retried.
void NakamaServer::StartServer(std::string quorlanId,
                               std::vector<std::unique_ptr<NakamaAuthProvider>> supportedAuthProviders,
                               std::optional<NakamaEnvironmentType> env) {
  _quorlanId = std::move(quorlanId);
  _authProviders = std::move(supportedAuthProviders);
  isUserAuthenticated_ = false;
  NakamaLog::logLevel = logLevel;
  _loginState = NakamaLoginState();
  _loginState.Init();
  timer_ = engine::GameObject::Create("NakamaTimer")->AddComponent<NakamaTimer>();
  bool hasProd = std::any_of(environments.begin(), environments.end(), [](const NakamaEnvironmentDefinition& d) {
    return d.type == NakamaEnvironmentType::Prod;
  });
  // Only reported; the start goes on, and NewClient fails later if the selected environment is the
  // missing one.
  if (!hasProd) {
    NakamaLog::LogError(
        "No production server defined. Your mobile build Will Not Work unless one exists (define it in the Nakama "
        "environment).");
  }
  _customEnv = env;
  Init();
}

// Leaves the stored token and the subscribers in place, so a later start can resume the session
// and reports its first attempt to the same listeners.
void NakamaServer::Dispose() {
  client_.reset();
  isInitFinished_ = false;
  isUserAuthenticated_ = false;
  _authenticationAttempts = 0;
  if (NakamaTimer* timer = timer_.Get()) engine::Objects::Destroy(timer->gameObject());
  timer_ = nullptr;
}

// An environment passed to StartServer comes first. The preference counts in debug builds only,
// and clamping keeps a stray value in range: 7 becomes 3 and -1 becomes 0.
NakamaEnvironmentType NakamaServer::SelectedEnvironment() const {
  if (_customEnv) return *_customEnv;
  if (engine::Application::isDebugBuild()) {
    int chosen = engine::Prefs::GetInt(EnvironmentKey, static_cast<int>(NakamaEnvironmentType::Dev));
    return static_cast<NakamaEnvironmentType>(std::clamp(chosen, 0, 3));
  }
  return NakamaEnvironmentType::Prod;
}

std::unique_ptr<NakamaClient> NakamaServer::NewClient() {
  NakamaEnvironmentType type = SelectedEnvironment();
  auto it = std::find_if(environments.begin(), environments.end(),
                         [type](const NakamaEnvironmentDefinition& d) { return d.type == type; });
  if (it == environments.end()) {
    NakamaLog::LogError(std::string("No environment found for the type of ") + ToString(type));
    return nullptr;
  }
  NakamaClient::Options options{it->scheme, it->host, it->port, it->serverKey, requestTimeoutSeconds, true};
  // A client opened for another account (a sign-in's) has no say over this session.
  auto client = std::make_unique<NakamaClient>(options);
  NakamaClient* made = client.get();
  std::weak_ptr<bool> alive = alive_;
  // Wraps an operation so that it runs only while this server exists and the client that raised it
  // is still the current one. The alive test must come first, since reading client_ needs a living
  // server.
  auto ifCurrent = [this, made, alive](void (NakamaServer::*operation)()) {
    return [this, made, alive, operation] {
      if (!alive.expired() && client_.get() == made) (this->*operation)();
    };
  };
  client->SetOnReAuthenticate(ifCurrent(&NakamaServer::ReAuthenticate));
  client->SetOnSessionRefreshed(ifCurrent(&NakamaServer::OnSessionRefreshed));
  return client;
}

void NakamaServer::Init() {
  client_ = NewClient();
  for (const auto& provider : _authProviders) provider->Init();
  std::string token = engine::Prefs::GetString(TokenKey);
  if (!token.empty() && client_) {
    std::optional<NakamaSession> restored = NakamaSession::Restore(token);
    if (!restored) NakamaLog::LogWarning("The stored session could not be read; logging in again");
    // An expired session is put on the client too, but it does not count as a login: control falls
    // through to Authenticate.
    if (restored) client_->SetSession(restored);
    if (restored && !restored->IsExpired()) {
      SessionCreated(client_->Session());
      return;
    }
  }
  Authenticate();
}

NakamaTimer::Callback NakamaServer::ReAuthenticateCallback() {
  // Scheduling and cancelling both build their callback here, so the two carry the same owner and
  // name.
  return NakamaTimer::Callback{this, "ReAuthenticate", [this] { ReAuthenticate(); }};
}

NakamaTimer::Callback NakamaServer::RefreshCallback() {
  return NakamaTimer::Callback{this, "RefreshSession", [this] { RefreshSession(); }};
}

void NakamaServer::CancelReAuthenticate() {
  if (NakamaTimer* timer = timer_.Get()) {
    timer->CancelCallback(ReAuthenticateCallback());
    timer->CancelCallback(RefreshCallback());
  }
}

void NakamaServer::ScheduleReAuthenticate(float delaySeconds) {
  if (NakamaTimer* timer = timer_.Get()) timer->DelayedCallback(delaySeconds, ReAuthenticateCallback());
}

void NakamaServer::ReAuthenticate() {
  isUserAuthenticated_ = false;
  Authenticate();
}

// A missing client takes the same path as a refused login, so the start is still reported as
// finished and a retry is scheduled.
void NakamaServer::Authenticate() {
  CancelReAuthenticate();
  if (!client_) {
    OnAuthenticationFailed(NakamaError{0, -1, "no backend client"});
    return;
  }
  client_->AuthenticateDevice(DeviceId(), true, [this](NakamaResult<NakamaSession> result) {
    if (result.ok()) {
      SessionCreated(client_->Session());
      return;
    }
    OnAuthenticationFailed(result.error);
  });
}

void NakamaServer::OnAuthenticationFailed(const NakamaError& error) {
  // Reported before the retry is planned, so whoever waits for the start is released even when the
  // device is offline.
  OnInitFinished();
  if (engine::Network::IsReachable()) {
    ++_authenticationAttempts;
    std::string text = "Failed to log in. \n" + error.ToString();
    // A server that does not answer is the usual offline desktop: one warning until it answers.
    if (!error.NoAnswer()) {
      unreachable_.Answered();
      NakamaLog::LogError(text);
    } else if (unreachable_.ShouldLog()) {
      NakamaLog::LogWarning(text);
    }
  } else {
    _authenticationAttempts = 0;
  }
  // The first failure with a reachable network raises the count to 1 and waits 2 * 2 = 4 seconds,
  // the second 8, the fifth 64; the sixth would be 128 and is capped at 120. Offline the count is
  // 0, so the wait stays at 2 seconds.
  float wait = std::min(InitialSecondsToWait * std::pow(2.0f, static_cast<float>(_authenticationAttempts)),
                        MaxSecondsToWait);
  ScheduleReAuthenticate(wait);
}

// Common end of a login, a restored token and an account switch. Without a session it starts a new
// login and still reports the start as finished.
void NakamaServer::SessionCreated(const std::optional<NakamaSession>& session) {
  CancelReAuthenticate();
  if (!session) {
    NakamaLog::LogError("Session is null");
    ReAuthenticate();
    OnInitFinished();
    return;
  }
  unreachable_.Answered();
  engine::Prefs::SetString(TokenKey, session->AuthToken());
  engine::Prefs::Save();
  isUserAuthenticated_ = true;
  // Iterates over a copy, so a listener may add or remove listeners during the call.
  for (const auto& listener : std::vector(OnUserAuthenticated)) listener();
  AssociateAnalyticsId();
  _authenticationAttempts = 0;
  ScheduleRefresh(*session);
  NakamaLog::LogInfo("Logged in with id. " + session->UserId());
  OnInitFinished();
}

void NakamaServer::AssociateAnalyticsId() {
  if (IsRpcMissing(NakamaRpcIds::AssociateAnalyticsId)) return;
  // Fire and forget: the answer changes nothing, except that a deployment without the call is
  // not asked again.
  std::weak_ptr<bool> alive = alive_;
  client_->Rpc(NakamaRpcIds::AssociateAnalyticsId, _quorlanId, [this, alive](NakamaResult<std::string> answer) {
    if (alive.expired() || answer.ok() || !answer.error.IsRpcNotFound()) return;
    NoteRpcMissing(NakamaRpcIds::AssociateAnalyticsId, "the analytics id is not associated with the account");
  });
}

void NakamaServer::NoteRpcMissing(std::string_view id, std::string_view consequence) {
  // insert reports true only for an id not yet in the set, which limits the warning to one per
  // call id.
  if (!missingRpcs_.insert(std::string(id)).second) return;
  NakamaLog::LogWarning("The server does not provide the call \"" + std::string(id) + "\": " +
                        std::string(consequence));
}

void NakamaServer::ScheduleRefresh(const NakamaSession& session) {
  // Counted from when the token came, by its own lifetime: neither the device clock nor the
  // trusted one decides, so a clock that is off cannot turn this into a stream of logins.
  double left = session.SecondsLeft();
  float delay = static_cast<float>(left - static_cast<double>(session.RefreshMargin()));
  if (NakamaTimer* timer = timer_.Get()) {
    // With 100 seconds left and a margin of 20 the renewal comes after 80. The floor of 2 seconds
    // applies when little or nothing is left and keeps renewals from following each other without
    // a pause.
    timer->DelayedCallback(std::max(delay, InitialSecondsToWait), RefreshCallback());
  }
  NakamaLog::LogInfo("Session expires in " + FloatText(static_cast<float>(left)) + " seconds, at " +
                     engine::DateTime::FromUnixSeconds(session.ExpireTime()).ToString());
}

void NakamaServer::RefreshSession() {
  const std::optional<NakamaSession>* session = client_ ? &client_->Session() : nullptr;
  // Renewal needs a client, a session and a refresh token that has not run out; lacking one of
  // them, a device login takes its place.
  if (!session || !*session || (*session)->IsRefreshExpired()) {
    ReAuthenticate();
    return;
  }
  CancelReAuthenticate();
  std::weak_ptr<bool> alive = alive_;
  NakamaClient* asked = client_.get();
  // The asked client is remembered because an account switch may happen before the answer; a
  // failure of the old client must not log the new account out.
  asked->SessionRefresh([this, alive, asked](NakamaResult<NakamaSession> result) {
    // A success has been taken up by OnSessionRefreshed already.
    if (alive.expired() || result.ok() || client_.get() != asked) return;
    NakamaLog::LogInfo("Session renewal failed; logging in again. " + result.error.ToString());
    ReAuthenticate();
  });
}

// Lighter than SessionCreated: the account is unchanged, so the login listeners and the analytics
// call are not repeated.
void NakamaServer::OnSessionRefreshed() {
  if (!client_ || !client_->Session()) return;
  const NakamaSession& session = *client_->Session();
  CancelReAuthenticate();
  engine::Prefs::SetString(TokenKey, session.AuthToken());
  engine::Prefs::Save();
  isUserAuthenticated_ = true;
  ScheduleRefresh(session);
}

// The client is replaced first, so callbacks from the old one no longer count as current. A null
// client leads to the no-session path and its retries.
void NakamaServer::SwitchAccount(std::unique_ptr<NakamaClient> client) {
  client_ = std::move(client);
  SessionCreated(client_ ? client_->Session() : std::nullopt);
}

void NakamaServer::DropSession() {
  // Without this a pending login or renewal would fire later and bring a session back.
  CancelReAuthenticate();
  if (client_) client_->SetSession(std::nullopt);
  isUserAuthenticated_ = false;
  engine::Prefs::DeleteKey(TokenKey);
  engine::Prefs::Save();
}

void NakamaServer::OnInitFinished() {
  if (isInitFinished_) return;
  // Set before the listeners run, so one that subscribes from inside its call is answered at once
  // and a nested report returns early.
  isInitFinished_ = true;
  for (const auto& [id, listener] : std::vector(_onInitFinishedEvent)) listener();
}

int NakamaServer::SubscribeOnInitFinishedEvent(std::function<void()> callback) {
  int id = ++nextListenerId_;
  // A late subscriber is called but not stored; its id is still valid to unsubscribe, which then
  // removes nothing.
  if (isInitFinished_) {
    callback();
    return id;
  }
  _onInitFinishedEvent.emplace_back(id, std::move(callback));
  return id;
}

void NakamaServer::UnSubscribeOnInitFinishedEvent(int id) {
  std::erase_if(_onInitFinishedEvent, [id](const auto& entry) { return entry.first == id; });
}

void NakamaServer::HandleException(const NakamaError& e) {
  if (e.grpcCode == 13 || e.grpcCode == 16) ReAuthenticate();
}

std::string NakamaServer::UserId() const {
  if (!client_ || !client_->Session()) return {};
  return client_->Session()->UserId();
}

// Touches the preferences only: the running session, the id in memory and the id file stay, and
// the next start can take the id back from that file.
void NakamaServer::DEBUG_ClearUserTokens() {
  engine::Prefs::DeleteKey(TokenKey);
  engine::Prefs::DeleteKey(LoginStateKey);
}

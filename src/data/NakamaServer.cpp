#include "data/NakamaServer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/NakamaRpcIds.h"
#include "data/TrustedTime.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"

namespace {

std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

NakamaServer::NakamaServer() = default;

NakamaServer::~NakamaServer() {
  *alive_ = false;
  Dispose();
}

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
  if (!hasProd) {
    NakamaLog::LogError(
        "No production server defined. Your mobile build Will Not Work unless one exists (define it in the Nakama "
        "environment).");
  }
  _customEnv = env;
  Init();
}

void NakamaServer::Dispose() {
  client_.reset();
  isInitFinished_ = false;
  isUserAuthenticated_ = false;
  _authenticationAttempts = 0;
  if (NakamaTimer* timer = timer_.Get()) engine::Objects::Destroy(timer->gameObject());
  timer_ = nullptr;
}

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
  return std::make_unique<NakamaClient>(options, [this] { ReAuthenticate(); });
}

void NakamaServer::Init() {
  client_ = NewClient();
  for (const auto& provider : _authProviders) provider->Init();
  std::string token = engine::Prefs::GetString(TokenKey);
  if (!token.empty() && client_) {
    std::optional<NakamaSession> restored = NakamaSession::Restore(token);
    if (!restored) NakamaLog::LogWarning("The stored session could not be read; logging in again");
    if (restored) client_->SetSession(restored);
    if (restored && !restored->IsExpired()) {
      SessionCreated(client_->Session());
      return;
    }
  }
  Authenticate();
}

NakamaTimer::Callback NakamaServer::ReAuthenticateCallback() {
  return NakamaTimer::Callback{this, "ReAuthenticate", [this] { ReAuthenticate(); }};
}

void NakamaServer::CancelReAuthenticate() {
  if (NakamaTimer* timer = timer_.Get()) timer->CancelCallback(ReAuthenticateCallback());
}

void NakamaServer::ScheduleReAuthenticate(float delaySeconds) {
  if (NakamaTimer* timer = timer_.Get()) timer->DelayedCallback(delaySeconds, ReAuthenticateCallback());
}

void NakamaServer::ReAuthenticate() {
  isUserAuthenticated_ = false;
  Authenticate();
}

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
  OnInitFinished();
  if (engine::Network::IsReachable()) {
    ++_authenticationAttempts;
    NakamaLog::LogError("Failed to log in. \n" + error.ToString());
  } else {
    _authenticationAttempts = 0;
  }
  float wait = std::min(InitialSecondsToWait * std::pow(2.0f, static_cast<float>(_authenticationAttempts)),
                        MaxSecondsToWait);
  ScheduleReAuthenticate(wait);
}

void NakamaServer::SessionCreated(const std::optional<NakamaSession>& session) {
  CancelReAuthenticate();
  if (!session) {
    NakamaLog::LogError("Session is null");
    ReAuthenticate();
    OnInitFinished();
    return;
  }
  engine::Prefs::SetString(TokenKey, session->AuthToken());
  engine::Prefs::Save();
  isUserAuthenticated_ = true;
  for (const auto& listener : std::vector(OnUserAuthenticated)) listener();
  // Fire and forget: the answer changes nothing.
  client_->Rpc(NakamaRpcIds::AssociateAnalyticsId, _quorlanId, [](NakamaResult<std::string>) {});
  _authenticationAttempts = 0;
  float delay = static_cast<float>(session->ExpireTime() - TrustedTime::Timestamp());
  // A session already past its expiry by the trusted clock (clocks that disagree) would log in
  // again every frame; it waits the first retry step instead.
  ScheduleReAuthenticate(std::max(delay, InitialSecondsToWait));
  NakamaLog::LogInfo("Session expires in " + FloatText(delay) + " seconds, at " +
                     engine::DateTime::FromUnixSeconds(session->ExpireTime()).ToString());
  NakamaLog::LogInfo("Logged in with id. " + session->UserId());
  OnInitFinished();
}

void NakamaServer::SwitchAccount(std::unique_ptr<NakamaClient> client) {
  client_ = std::move(client);
  SessionCreated(client_ ? client_->Session() : std::nullopt);
}

void NakamaServer::DropSession() {
  CancelReAuthenticate();
  if (client_) client_->SetSession(std::nullopt);
  isUserAuthenticated_ = false;
  engine::Prefs::DeleteKey(TokenKey);
  engine::Prefs::Save();
}

void NakamaServer::OnInitFinished() {
  if (isInitFinished_) return;
  isInitFinished_ = true;
  for (const auto& [id, listener] : std::vector(_onInitFinishedEvent)) listener();
}

int NakamaServer::SubscribeOnInitFinishedEvent(std::function<void()> callback) {
  int id = ++nextListenerId_;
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

void NakamaServer::DEBUG_ClearUserTokens() {
  engine::Prefs::DeleteKey(TokenKey);
  engine::Prefs::DeleteKey(LoginStateKey);
}

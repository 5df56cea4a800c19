#include "data/NakamaManager.h"

#include "core/AnalyticsUserIdHelper.h"
#include "data/BackendSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

NakamaManager::NakamaManager() : server(std::make_unique<NakamaServer>()) {
  BackendSettings settings = BackendSettings::Current();
  server->environments = settings.Environments();
  server->logLevel = settings.logLevel;
  server->requestTimeoutSeconds = settings.requestTimeoutSeconds;
}

NakamaManager::~NakamaManager() = default;

void NakamaManager::Awake() {
  if (instance_ && instance_.Get() != this) {
    engine::Objects::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::Objects::DontDestroyOnLoad(gameObject());
  started_ = true;
  server->StartServer(AnalyticsUserIdHelper::GetUserId(), BuildProviders());
}

// The sign-in providers, in registration order (Facebook, Apple, Google Play Games); they
// come with the account layer.
std::vector<std::unique_ptr<NakamaAuthProvider>> NakamaManager::BuildProviders() { return {}; }

void NakamaManager::OnDestroy() {
  if (!started_) return;
  server->StopServer();
  if (instance_.Get() == this) instance_ = nullptr;
}

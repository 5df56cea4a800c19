/*
 * Ties the backend session to a scene object's life: the constructor configures the server, Awake
 * starts it and OnDestroySpecific stops it. Account merge questions go from the session through
 * this object to AccountMergeFlow, which gets the pop-up controller created in Awake.
 */
#include "data/NakamaManager.h"

#include "core/AnalyticsUserIdHelper.h"
#include "data/BackendSettings.h"
#include "data/auth/AccountMergeFlow.h"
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
  // A second instance destroys itself here with started_ still false, so its teardown neither
  // stops a session nor gives up the instance slot.
  if (!KeepAsInstance()) {
    engine::Objects::Destroy(gameObject());
    return;
  }
  engine::Objects::DontDestroyOnLoad(gameObject());
  started_ = true;
  engine::Ref<NakamaManager> self = this;
  // Registered before the server starts, so no merge report can come too early. The listener holds
  // a Ref and tests it, so a report after this object is gone does nothing.
  server->OnAccountMerged.push_back([self](AccountMergeOption option) {
    if (self) self->OnAccountMerged(option);
  });
  server->StartServer(AnalyticsUserIdHelper::GetUserId(), BuildProviders());
  PopupsController = NakamaClientPopupController::Create(gameObject());
}

// The sign-in providers, in registration order (Facebook, Apple, Google Play Games).
std::vector<std::unique_ptr<NakamaAuthProvider>> NakamaManager::BuildProviders() {
  return AccountMergeFlow::BuildProviders(server.get());
}

void NakamaManager::MergeAccounts(NakamaClient&, NakamaClient& newClient,
                                  std::function<void(AccountMergeOption)> onDecision) {
  AccountMergeFlow::AskPlayer(PopupsController, newClient, std::move(onDecision));
}

void NakamaManager::AdoptAccount(NakamaClient& newClient, std::function<void()> onDone) {
  AccountMergeFlow::AdoptRecords(newClient, std::move(onDone));
}

void NakamaManager::OnAccountMerged(AccountMergeOption option) {
  AccountMergeFlow::OnAccountMerged(PopupsController.Get(), option);
}

void NakamaManager::OnDestroySpecific() {
  if (!started_) return;
  server->StopServer();
  DropAsInstance();
}

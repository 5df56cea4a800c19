#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/NakamaServer.h"
#include "data/auth/INakamaAccountMergeHandler.h"
#include "data/auth/NakamaClientPopupController.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

// Owner of the backend session in the first scene; kept across scene loads. Starts the
// session when it is created and stops it when it goes. It also owns the account pop-ups and
// asks the player which account to keep when a sign-in meets another account.
class NakamaManager : public SingletonMB<NakamaManager>, public INakamaAccountMergeHandler {
 public:
  // Found from its Awake on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  // The session object, configured from the backend settings.
  NakamaManager();
  ~NakamaManager() override;

  std::unique_ptr<NakamaServer> server;
  engine::Ref<NakamaClientPopupController> PopupsController;

  void MergeAccounts(NakamaClient& currentClient, NakamaClient& newClient,
                     std::function<void(AccountMergeOption)> onDecision) override;
  // The kept other account's records become the records in play before the switch.
  void AdoptAccount(NakamaClient& newClient, std::function<void()> onDone) override;
  void OnAccountMerged(AccountMergeOption option);

 protected:
  void Awake() override;
  void OnDestroySpecific() override;

 private:
  std::vector<std::unique_ptr<NakamaAuthProvider>> BuildProviders();

  bool started_ = false;
};

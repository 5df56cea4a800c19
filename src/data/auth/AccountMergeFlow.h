#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/NakamaTypes.h"
#include "engine/core/Ref.h"

class NakamaAuthProvider;
class NakamaClient;
class NakamaClientPopupController;
class NakamaServer;

// The game's side of an account merge (what NakamaManager does as the merge handler): the
// player's choice between the two accounts, the records of a kept other account, and the
// restart notice after it.
class AccountMergeFlow {
 public:
  // The sign-in providers in registration order: Facebook, Apple, Google Play Games.
  static std::vector<std::unique_ptr<NakamaAuthProvider>> BuildProviders(NakamaServer* server);
  // Reads the other account's "GameData" and "EconomyData" and lets the player choose in the
  // merge dialog; a failed read (or no dialog) is Cancel.
  static void AskPlayer(engine::Ref<NakamaClientPopupController> popups, NakamaClient& newClient,
                        std::function<void(AccountMergeOption)> onDecision);
  // Makes the other account's records the records in play (in place, local files and cloud
  // versions with them). A failed read keeps the records; the cloud copies then reconcile
  // them with the kept account on the next saves.
  static void AdoptRecords(NakamaClient& newClient, std::function<void()> onDone);
  // After a merge: the restart notice when the other account was kept.
  static void OnAccountMerged(NakamaClientPopupController* popups, AccountMergeOption option);
};

/*
 * Carries a merge between two accounts through its steps: reading the other account's records for
 * the player's choice, putting those records into play, and announcing the restart. Both reads go
 * through the new client under its own session's user id, and their results arrive in callbacks.
 * Failures are logged and still reach the caller's callback, so the merge is not left waiting on a
 * failed read.
 */
#include "data/auth/AccountMergeFlow.h"

#include <string>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaClient.h"
#include "data/NakamaLog.h"
#include "data/NakamaStorage.h"
#include "data/RecordTypes.h"
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/FacebookAuthModule.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GooglePlayAuthProvider.h"
#include "data/auth/NakamaClientPopupController.h"
#include "engine/core/Log.h"

namespace {
constexpr engine::LogTag kLogTag{"DATA"};
}  // namespace

using Game::Scripts::Data::RecordType;
using Game::Scripts::Data::RecordTypes;

namespace {

NakamaStorageObjectId IdOf(std::string_view key, const std::string& userId) {
  return NakamaStorageObjectId{std::string(NakamaStorage::CollectionName), std::string(key), userId};
}

// Without a session the id is empty; the callers do not check for that and send the read anyway.
std::string UserIdOf(const NakamaClient& client) { return client.Session() ? client.Session()->UserId() : ""; }

}  // namespace

std::vector<std::unique_ptr<NakamaAuthProvider>> AccountMergeFlow::BuildProviders(NakamaServer* server) {
  std::vector<std::unique_ptr<NakamaAuthProvider>> providers;
  // Facebook is the one provider that also takes a module, which it owns; the module and all three
  // providers are given the same server pointer.
  providers.push_back(std::make_unique<FacebookAuthProvider>(server, std::make_unique<FacebookAuthModule>(server)));
  providers.push_back(std::make_unique<AppleAuthProvider>(server));
  providers.push_back(std::make_unique<GooglePlayAuthProvider>(server));
  return providers;
}

void AccountMergeFlow::AskPlayer(engine::Ref<NakamaClientPopupController> popups, NakamaClient& newClient,
                                 std::function<void(AccountMergeOption)> onDecision) {
  std::string userId = UserIdOf(newClient);
  std::vector<NakamaStorageObjectId> ids{IdOf(Game::Scripts::Data::GameData::kTypeName, userId),
                                         IdOf(Game::Scripts::Data::EconomyData::kTypeName, userId)};
  newClient.ReadStorageObjects(ids, [popups, onDecision](NakamaResult<std::vector<NakamaStorageObject>> answer) {
    if (!answer.ok()) {
      NakamaLog::LogError("Failed to read storages when merging accounts. " + answer.error.ToString());
      return onDecision(AccountMergeOption::Cancel);
    }
    // Checked only once the answer is in, because the dialog controller is needed from here on and
    // may be absent by then. Cancel is reported so that the caller still gets a decision.
    if (!popups) {
      NakamaLog::LogError("Failed to read storages when merging accounts. No dialog to choose with");
      return onDecision(AccountMergeOption::Cancel);
    }
    // The loading display is switched off before the choice is shown. From here the popup holds
    // onDecision, and the player's answer comes through it.
    popups->ShowLoading(false);
    popups->ShowAccountMergePopup(*answer.value, onDecision);
  });
}

void AccountMergeFlow::AdoptRecords(NakamaClient& newClient, std::function<void()> onDone) {
  if (!DataManager::IsInitComplete()) {
    onDone();  // nothing loaded yet: the load reads the kept account
    return;
  }
  std::string userId = UserIdOf(newClient);
  std::vector<NakamaStorageObjectId> ids;
  for (const RecordType& type : RecordTypes::All()) ids.push_back(IdOf(type.name, userId));
  newClient.ReadStorageObjects(ids, [onDone](NakamaResult<std::vector<NakamaStorageObject>> answer) {
    // Looked up again when the answer arrives instead of being captured before the read, so a
    // manager that has gone in the meantime is noticed and the adoption is skipped.
    DataManager* data = DataManager::Instance();
    if (!data) return onDone();
    if (!answer.ok()) {
      engine::Log::Error(kLogTag, "The kept account's records could not be read (" + answer.error.ToString() +
                         "); the records in play are reconciled with them on the next saves");
      return onDone();
    }
    for (const RecordType& type : RecordTypes::All()) {
      // Stays null when the kept account has no object for this type. AdoptCloudRecord is called
      // all the same, so every record type is handled and not just those the server returned.
      const NakamaStorageObject* found = nullptr;
      for (const NakamaStorageObject& object : *answer.value) {
        if (object.key == type.name) found = &object;
      }
      data->AdoptCloudRecord(type, found);
    }
    engine::Log::Info(kLogTag, "The records of the kept account are now the records in play");
    onDone();
  });
}

void AccountMergeFlow::OnAccountMerged(NakamaClientPopupController* popups, AccountMergeOption option) {
  // Other choices leave the current account in play, so there is nothing to announce.
  if (option != AccountMergeOption::KeepOther || !popups) return;
  popups->ShowRestartPopup({});
}

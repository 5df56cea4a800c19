#pragma once

#include <functional>

#include "data/NakamaTypes.h"

class NakamaClient;

// Decides, when a sign-in identity already belongs to another backend account, which account's
// progress the player keeps (NakamaManager asks the player).
class INakamaAccountMergeHandler {
 public:
  virtual ~INakamaAccountMergeHandler() = default;
  // Answers once, possibly many frames later. Both clients outlive the answer.
  virtual void MergeAccounts(NakamaClient& currentClient, NakamaClient& newClient,
                             std::function<void(AccountMergeOption)> onDecision) = 0;
  // The other account has been kept and is about to become the current one: take over its
  // records first, so nothing of the old account is saved into it. onDone runs once.
  virtual void AdoptAccount(NakamaClient& /*newClient*/, std::function<void()> onDone) { onDone(); }
};

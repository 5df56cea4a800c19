/*
 * Links a sign-in identity to the player's backend account and, when the identity already belongs
 * to another account, merges the two. LinkFlow runs one attempt as a chain of callbacks: the
 * provider's link, then on a conflict a session of the other account on a second client, the
 * player's decision, the merge call and, if the other account is kept, the switch to it. Ends that
 * report an outcome go through Finish. Unlink and DeleteAccount are single calls outside this
 * chain.
 */
#include "data/auth/NakamaAccountLink.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/NakamaAuthProvider.h"
#include "data/NakamaClient.h"
#include "data/NakamaLog.h"
#include "data/NakamaRpcIds.h"
#include "data/NakamaServer.h"
#include "data/auth/INakamaAccountMergeHandler.h"

namespace {

const char* OptionName(AccountMergeOption option) {
  switch (option) {
    case AccountMergeOption::KeepCurrent:
      return "KeepCurrent";
    case AccountMergeOption::KeepOther:
      return "KeepOther";
    case AccountMergeOption::Cancel:
      return "Cancel";
  }
  return "Unknown";
}

// One link attempt, from the provider's link to the merged account. Every step first checks
// that the session still exists; once it is gone the attempt ends without an answer.
class LinkFlow : public std::enable_shared_from_this<LinkFlow> {
 public:
  // Server, provider and handler are held by reference, not owned. The weak token is what later
  // steps test before they touch them.
  LinkFlow(NakamaServer& server, NakamaAuthProvider& provider, std::string typeName,
           INakamaAccountMergeHandler& handler, NakamaAccountLink::LinkDone onDone)
      : server_(server),
        serverAlive_(server.AliveToken()),
        provider_(provider),
        typeName_(std::move(typeName)),
        handler_(handler),
        onDone_(std::move(onDone)) {}

  void Start() {
    // The captured pointer keeps the flow alive between steps: Link holds it only as a temporary,
    // so a bare this would dangle once Link returned.
    auto self = shared_from_this();
    provider_.Link([self](LinkResult result) {
      if (self->Alive()) self->OnLinked(result);
    });
  }

 private:
  bool Alive() const { return !serverAlive_.expired(); }

  using Outcome = NakamaAccountLink::LinkOutcome;

  // The callback is moved out before it is called, so the receiver runs at most once, even if
  // Finish is reached again.
  void Finish(Outcome outcome) {
    NakamaAccountLink::LinkDone done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done(outcome);
  }

  // The unlink's own result is ignored, since the attempt has failed either way. The receiver
  // hears of the failure only after the unlink has answered, so a retry from there does not
  // overlap it.
  void UnlinkAndFail() {
    auto self = shared_from_this();
    provider_.Unlink([self](bool) {
      if (self->Alive()) self->Finish(Outcome::Failed);
    });
  }

  // The merge call is missing from this deployment: the link was refused and nothing else
  // happened, so nothing is undone either.
  void MergeUnavailable() {
    server_.NoteRpcMissing(NakamaRpcIds::AccountMerge, "accounts cannot be merged; nothing was changed");
    Finish(Outcome::MergeUnavailable);
  }

  void Fail(const std::string& message) {
    NakamaLog::LogError("Failed to link with " + typeName_ + "\n: " + message);
    UnlinkAndFail();
  }

  void OnLinked(LinkResult result) {
    switch (result) {
      case LinkResult::Success:
        return Finish(Outcome::Linked);
      case LinkResult::Fail:
        return UnlinkAndFail();
      case LinkResult::Cancel:
        // Unlike Fail, a cancel is not followed by an unlink.
        return Finish(Outcome::Failed);
      case LinkResult::AnotherAccountAlreadyExists:
        // Known from an earlier attempt: the player is not asked a question that cannot be answered.
        if (server_.IsRpcMissing(NakamaRpcIds::AccountMerge)) return MergeUnavailable();
        return OpenOtherAccount();
    }
  }

  void OpenOtherAccount() {
    if (!server_.Client()) return Fail("no backend client");
    auto self = shared_from_this();
    provider_.Authenticate([self](std::unique_ptr<NakamaClient> client) {
      if (self->Alive()) self->OnOtherAccount(std::move(client));
    });
  }

  void OnOtherAccount(std::unique_ptr<NakamaClient> client) {
    if (!client || !client->Session()) return Finish(Outcome::Failed);
    NakamaClient* current = server_.Client();
    if (!current) return Fail("no backend client");
    // Stored before the handler is asked, because both clients must outlive an answer that may
    // take many frames.
    newClient_ = std::move(client);
    auto self = shared_from_this();
    handler_.MergeAccounts(*current, *newClient_, [self](AccountMergeOption decision) {
      if (self->Alive()) self->OnDecision(decision);
    });
  }

  void OnDecision(AccountMergeOption decision) {
    decision_ = decision;
    if (decision == AccountMergeOption::Cancel) return UnlinkAndFail();
    // Fetched again, since the server's client may have changed while the player was deciding.
    NakamaClient* current = server_.Client();
    if (!current) return Fail("no backend client");
    // The kept account's client asks the backend to take in the other one.
    NakamaClient& keeper = decision == AccountMergeOption::KeepCurrent ? *current : *newClient_;
    NakamaClient& mergedAway = decision == AccountMergeOption::KeepCurrent ? *newClient_ : *current;
    if (!mergedAway.Session()) return OnMergeFailed(NakamaError{0, -1, "no session of the account to merge"});
    auto self = shared_from_this();
    keeper.Rpc(NakamaRpcIds::AccountMerge, NakamaAccountLink::MergePayload(mergedAway.Session()->AuthToken()),
               [self](NakamaResult<std::string> answer) {
                 if (!self->Alive()) return;
                 // Tested before the general failure, which would unlink the provider. The missing
                 // call is noted on the server, so the next conflict ends in OnLinked before a
                 // second session is opened.
                 if (!answer.ok() && answer.error.IsRpcNotFound()) return self->MergeUnavailable();
                 if (!answer.ok()) return self->OnMergeFailed(answer.error);
                 self->OnMerged();
               });
  }

  void OnMergeFailed(const NakamaError& error) {
    NakamaLog::LogError(std::string("Can't merge accounts. Decision was ") + OptionName(decision_) +
                        " Error: " + error.ToString());
    UnlinkAndFail();
  }

  void OnMerged() {
    // The server already uses the kept client, so there is nothing to adopt or switch.
    if (decision_ == AccountMergeOption::KeepCurrent) return Succeed();
    // The records of the kept account come first, then client, session and token switch
    // together: nothing of the old account is saved into the new one in between.
    auto self = shared_from_this();
    handler_.AdoptAccount(*newClient_, [self] {
      if (!self->Alive()) return;
      // Moves the client out of the flow, so newClient_ is null from here on; Succeed does not use
      // it.
      self->server_.SwitchAccount(std::move(self->newClient_));
      self->Succeed();
    });
  }

  // Reached only after a merge. The provider is marked here because its own Link was answered with
  // AnotherAccountAlreadyExists, not Success.
  void Succeed() {
    provider_.SetLinked();
    // Loops over a copy, so a listener can add or remove listeners without upsetting the loop.
    // They run before Finish, so the receiver is told last.
    for (const auto& listener : std::vector(server_.OnAccountMerged)) listener(decision_);
    Finish(Outcome::Linked);
  }

  NakamaServer& server_;
  std::weak_ptr<bool> serverAlive_;
  NakamaAuthProvider& provider_;
  std::string typeName_;
  INakamaAccountMergeHandler& handler_;
  NakamaAccountLink::LinkDone onDone_;
  std::unique_ptr<NakamaClient> newClient_;
  // Holds the player's answer from OnDecision onwards, for the error log, the choice in OnMerged
  // and the merge listeners.
  AccountMergeOption decision_ = AccountMergeOption::Cancel;
};

}  // namespace

std::string NakamaAccountLink::MergePayload(const std::string& fromAccountSessionToken) {
  // For the token "abc" the result is {"FromAccountSessionToken":"abc"}.
  return nlohmann::json{{"FromAccountSessionToken", fromAccountSessionToken}}.dump();
}

void NakamaAccountLink::Link(NakamaServer& server, NakamaAuthProvider* provider, std::string_view typeName,
                             INakamaAccountMergeHandler& mergeHandler, LinkDone onDone) {
  if (!provider) {
    NakamaLog::LogError("Auth Provider not found: " + std::string(typeName));
    onDone(LinkOutcome::Failed);
    return;
  }
  std::make_shared<LinkFlow>(server, *provider, std::string(typeName), mergeHandler, std::move(onDone))->Start();
}

void NakamaAccountLink::Unlink(NakamaAuthProvider* provider, std::string_view typeName, Done onDone) {
  if (!provider) {
    NakamaLog::LogError("Auth Provider not found: " + std::string(typeName));
    onDone(false);
    return;
  }
  provider->Unlink(std::move(onDone));
}

void NakamaAccountLink::DeleteAccount(NakamaServer& server, Done onDone) {
  NakamaClient* client = server.Client();
  if (!client) {
    NakamaLog::LogError("Failed to delete the account: no backend client");
    onDone(false);
    return;
  }
  std::weak_ptr<bool> alive = server.AliveToken();
  client->DeleteAccount([&server, alive, onDone](NakamaResult<bool> result) {
    // Tested before the captured server reference is used; when the server is gone, onDone is not
    // called.
    if (alive.expired()) return;
    if (!result.ok()) {
      NakamaLog::LogError("Failed to delete the account. " + result.error.ToString());
      onDone(false);
      return;
    }
    // The session is dropped only once the backend has confirmed, so a failed deletion leaves it
    // in place.
    server.DropSession();
    NakamaLog::LogInfo("Account deleted");
    onDone(true);
  });
}

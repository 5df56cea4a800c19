/*
 * Holds what the sign-in providers share: refusing defaults for operations a provider does not
 * override, a linked flag kept in the preferences, and helpers that run a provider's request and
 * turn its answer into the callback. Linking and unlinking act on the session's current client,
 * while authentication runs on a new one, so opening another account's session leaves the current
 * client's session in place.
 */
#include "data/NakamaAuthProvider.h"

#include <string>

#include "data/NakamaClient.h"
#include "data/NakamaLog.h"
#include "data/NakamaServer.h"
#include "engine/storage/Prefs.h"

void NakamaAuthProvider::Link(LinkCallback onDone) { onDone(LinkResult::Fail); }

void NakamaAuthProvider::Unlink(UnlinkCallback onDone) { onDone(false); }

void NakamaAuthProvider::Authenticate(AuthenticateCallback onDone) { onDone(nullptr); }

void NakamaAuthProvider::SetLinked() { engine::Prefs::SetInt(TypeName(), 1); }

void NakamaAuthProvider::SetUnlinked() { engine::Prefs::SetInt(TypeName(), -1); }

// A provider that was never linked has no stored value and reads as -1, the same as an unlinked
// one.
bool NakamaAuthProvider::IsLinked() const { return engine::Prefs::GetInt(TypeName(), -1) > 0; }

LinkResult NakamaAuthProvider::ClassifyLinkError(const NakamaError& error, std::string_view service) {
  if (!error.IsBackendError()) return LinkResult::Fail;
  if (error.grpcCode == 6) {
    NakamaLog::LogError("MERGE Accounts!");
    return LinkResult::AnotherAccountAlreadyExists;
  }
  NakamaLog::LogError("Failed To link " + std::string(service) + ". -> " + error.ToString());
  return LinkResult::Fail;
}

void NakamaAuthProvider::LinkOnCurrentClient(std::string service, std::string successText, BoolRequest request,
                                             LinkCallback onDone) {
  NakamaClient* client = Nakama ? Nakama->Client() : nullptr;
  // This failure is answered before the method returns, unlike the answer of a request.
  if (!client) {
    NakamaLog::LogError("Failed To link " + service + ". -> no backend client");
    onDone(LinkResult::Fail);
    return;
  }
  request(*client, [this, service, successText, onDone](NakamaResult<bool> result) {
    if (!result.ok()) return onDone(ClassifyLinkError(result.error, service));
    NakamaLog::LogInfo(successText);
    // The flag is stored before the callback runs, so a callback that asks IsLinked already sees
    // the new state.
    SetLinked();
    onDone(LinkResult::Success);
  });
}

void NakamaAuthProvider::UnlinkOnCurrentClient(std::string successText, std::string failureText, bool markUnlinked,
                                               BoolRequest request, UnlinkCallback onDone) {
  NakamaClient* client = Nakama ? Nakama->Client() : nullptr;
  if (!client) {
    NakamaLog::LogError(failureText + "no backend client");
    onDone(false);
    return;
  }
  request(*client, [this, successText, failureText, markUnlinked, onDone](NakamaResult<bool> result) {
    if (!result.ok()) {
      NakamaLog::LogError(failureText + result.error.ToString());
      onDone(false);
      return;
    }
    // With markUnlinked false the identity is removed on the backend but the device's flag keeps
    // its value.
    if (markUnlinked) SetUnlinked();
    NakamaLog::LogInfo(successText);
    onDone(true);
  });
}

void NakamaAuthProvider::OpenSessionOnNewClient(std::string service, SessionRequest request,
                                                AuthenticateCallback onDone) {
  std::unique_ptr<NakamaClient> made = Nakama ? Nakama->NewClient() : nullptr;
  if (!made) {
    NakamaLog::LogError("Failed to create session with " + service + ".\nno backend client");
    onDone(nullptr);
    return;
  }
  // The new client lives in its own answer until it is handed over (it owns no callback of
  // this provider, so an answer after the session is gone touches nothing here).
  auto holder = std::make_shared<std::unique_ptr<NakamaClient>>(std::move(made));
  // The reference stays valid during the request because the callback below shares ownership of
  // the holder.
  NakamaClient& client = **holder;
  request(client, [holder, service, onDone](NakamaResult<NakamaSession> result) {
    if (!result.ok()) {
      NakamaLog::LogError("Failed to create session with " + service + ".\n" + result.error.ToString());
      onDone(nullptr);
      return;
    }
    // Ownership passes to the receiver only here. After a failure the client stays in the holder
    // and is destroyed with the last copy of the callback.
    onDone(std::move(*holder));
  });
}

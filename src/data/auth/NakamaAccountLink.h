#pragma once

#include <functional>
#include <string_view>

#include "data/NakamaTypes.h"

class INakamaAccountMergeHandler;
class NakamaAuthProvider;
class NakamaServer;

// The account operations of the backend session that go beyond one provider: linking with the
// hand-off to an account merge, unlinking, and deleting the account. Each answers once, on the
// main thread; nothing answers after the session is gone.
class NakamaAccountLink {
 public:
  using Done = std::function<void(bool)>;
  // How a link ended. MergeUnavailable: another account owns the identity, and this server
  // cannot merge accounts (its deployment lacks the merge call); nothing was changed.
  enum class LinkOutcome { Linked, Failed, MergeUnavailable };
  using LinkDone = std::function<void(LinkOutcome)>;

  // Links the provider's identity to the current account. When another account owns it, the
  // handler chooses which account to keep, the backend merges the two, and with KeepOther the
  // session switches to the other account (client, session and stored token together).
  // provider may be null (typeName names it in the log).
  static void Link(NakamaServer& server, NakamaAuthProvider* provider, std::string_view typeName,
                   INakamaAccountMergeHandler& mergeHandler, LinkDone onDone);
  static void Unlink(NakamaAuthProvider* provider, std::string_view typeName, Done onDone);
  // Deletes the current account on the backend; on success the session is dropped and its
  // token forgotten, so the next start logs the device in as a new account.
  static void DeleteAccount(NakamaServer& server, Done onDone);
  // The payload of the merge call: the account merged away is named by its session token.
  static std::string MergePayload(const std::string& fromAccountSessionToken);
};

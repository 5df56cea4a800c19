#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/NakamaSession.h"
#include "data/NakamaTypes.h"

class NakamaClient;
class NakamaServer;

// Base of the sign-in providers that plug into the backend session. The session calls Init
// once, in registration order, before the stored token is restored. No operation fails by
// throwing: each logs and reports Fail, false or no client. Every answer comes on the main
// thread, exactly once.
class NakamaAuthProvider {
 public:
  using LinkCallback = std::function<void(LinkResult)>;
  using UnlinkCallback = std::function<void(bool)>;
  // The other account's client (holding its session), or null.
  using AuthenticateCallback = std::function<void(std::unique_ptr<NakamaClient>)>;

  explicit NakamaAuthProvider(NakamaServer* nakama) : Nakama(nakama) {}
  virtual ~NakamaAuthProvider() = default;
  virtual void Init() {}
  // Signs in to the service when needed, then links its identity to the current account.
  virtual void Link(LinkCallback onDone);
  // Removes the service's identity from the current account.
  virtual void Unlink(UnlinkCallback onDone);
  // Signs in to the service when needed and opens a session of the account that owns its
  // identity, on a new client.
  virtual void Authenticate(AuthenticateCallback onDone);

  // The class's short name: the key of its linked state and the name in messages.
  virtual std::string_view TypeName() const = 0;
  // The linked state is the device's own (an integer preference named by TypeName).
  void SetLinked();
  void SetUnlinked();
  bool IsLinked() const;

 protected:
  // How a refused link reads: status 6 (already exists) means another account owns the
  // identity; any other backend refusal is logged with the service's words.
  static LinkResult ClassifyLinkError(const NakamaError& error, std::string_view service);

  using BoolRequest = std::function<void(NakamaClient&, std::function<void(NakamaResult<bool>)>)>;
  using SessionRequest = std::function<void(NakamaClient&, std::function<void(NakamaResult<NakamaSession>)>)>;
  // Runs the link request on the session's client; success logs successText and marks the
  // provider linked. `service` is the service's word in the failure log.
  void LinkOnCurrentClient(std::string service, std::string successText, BoolRequest request, LinkCallback onDone);
  // Runs the unlink request on the session's client; success marks the provider unlinked
  // (when markUnlinked) and logs successText, failure logs failureText + the error.
  void UnlinkOnCurrentClient(std::string successText, std::string failureText, bool markUnlinked,
                             BoolRequest request, UnlinkCallback onDone);
  // Authenticates a new client with the request; failure logs "Failed to create session with "
  // + service + ".\n" + the error and gives no client.
  void OpenSessionOnNewClient(std::string service, SessionRequest request, AuthenticateCallback onDone);

  NakamaServer* Nakama;
};

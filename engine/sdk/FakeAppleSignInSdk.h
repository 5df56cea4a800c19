#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AppleSignInSdk.h"

namespace engine {

// An Apple sign-in service that tests script and read back. Answers wait for Update, like the
// real one; a successful sign-in leaves the user's credential Authorized.
class FakeAppleSignInSdk : public AppleSignInSdk {
 public:
  // --- script ---
  bool supported = true;
  // Per user id; a user id not listed is NotFound.
  std::map<std::string, CredentialState> credentialStates;
  // When set, the credential-state query answers this error.
  std::optional<Error> credentialStateError;
  LoginAnswer quickLoginAnswer = Failure(1000, "Unknown");  // no credential on the device
  LoginAnswer signInAnswer = Cancel();

  static LoginAnswer Success(std::string userId, std::string identityToken);
  static LoginAnswer Cancel();
  static LoginAnswer Failure(int code = 1004, std::string codeName = "Failed");
  // A credential that is not an Apple id one.
  static LoginAnswer OtherCredential(std::string userId);
  // The player withdraws the game's access: every credential turns Revoked and the revoked
  // callback runs at once.
  void Revoke(const std::string& reason);

  // --- read back ---
  const std::vector<std::string>& calls() const { return calls_; }
  int CountOf(std::string_view method) const;
  int pending() const { return static_cast<int>(pending_.size()); }
  bool hasRevokedCallback() const { return static_cast<bool>(onRevoked_); }

  // --- AppleSignInSdk ---
  bool IsSupported() override { return supported; }
  void GetCredentialState(const std::string& userId, std::function<void(CredentialStateAnswer)> onAnswer) override;
  void QuickLogin(std::function<void(LoginAnswer)> onAnswer) override;
  void LoginWithAppleId(std::function<void(LoginAnswer)> onAnswer) override;
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked) override;
  void Update() override;

 private:
  void Answer(const LoginAnswer& answer, std::function<void(LoginAnswer)> onAnswer);

  std::vector<std::string> calls_;
  std::vector<std::function<void()>> pending_;
  std::function<void(const std::string&)> onRevoked_;
};

}  // namespace engine

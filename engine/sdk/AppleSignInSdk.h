#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The platform's Apple sign-in service. Its answers wait in the service until Update runs (the
// caller ticks it once per frame), as the platform plug-in hands them over. Every call and every
// answer happens on the main thread.
//
// Current() is the service of the running App: the desktop one (not supported) unless a test or
// the program installed another for this run.
class AppleSignInSdk {
 public:
  enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
  // The service's code when the player closed the sign-in sheet.
  static constexpr int kCanceledCode = 1001;

  struct Error {
    int code = 0;
    std::string codeName;  // "Canceled", "Failed", ...
    std::string description;
  };
  struct Credential {
    bool isAppleIdCredential = true;  // false: another kind of credential (a password one)
    std::string userId;
    std::string identityToken;  // the token's bytes (a JSON web token in UTF-8); a secret
  };
  struct CredentialStateAnswer {
    CredentialState state = CredentialState::NotFound;
    std::optional<Error> error;
  };
  struct LoginAnswer {
    std::optional<Credential> credential;
    std::optional<Error> error;
  };

  virtual ~AppleSignInSdk() = default;

  static AppleSignInSdk& Current();
  template <class T>
  static T* Install(std::unique_ptr<T> sdk) {
    T* raw = sdk.get();
    InstallAny(std::move(sdk));
    return raw;
  }

  virtual bool IsSupported() = 0;
  virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialStateAnswer)> onAnswer) = 0;
  // Sign-in without a sheet, with a credential the device already has.
  virtual void QuickLogin(std::function<void(LoginAnswer)> onAnswer) = 0;
  // The full sign-in sheet.
  virtual void LoginWithAppleId(std::function<void(LoginAnswer)> onAnswer) = 0;
  // Called with the reason when the player withdraws the game's access.
  virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked) = 0;
  // Hands the waiting answers to their callbacks.
  virtual void Update() = 0;

 private:
  static void InstallAny(std::unique_ptr<AppleSignInSdk> sdk);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/NakamaAuthProvider.h"
#include "data/NakamaTimer.h"
#include "engine/sdk/AppleSignInSdk.h"

// Sign in with Apple. The saved identity ("AppleUserId", "AppleTokenKey") is used while its
// credential is authorized and its token unexpired; otherwise a quick login, then the full
// sign-in, fetch a new one. The token is a secret: it is stored, sent, never logged.
class AppleAuthProvider : public NakamaAuthProvider {
 public:
  static constexpr std::string_view kTypeName = "AppleAuthProvider";
  static constexpr std::string_view AppleUserIdKey = "AppleUserId";
  static constexpr std::string_view AppleTokenKey = "AppleTokenKey";
  enum class AppleSignInStatus { Success = 0, Failure = 1, Canceled = 2 };

  explicit AppleAuthProvider(NakamaServer* nakama) : NakamaAuthProvider(nakama) {}
  ~AppleAuthProvider() override;

  void Init() override;
  virtual void Dispose();
  void Link(LinkCallback onDone) override;
  void Unlink(UnlinkCallback onDone) override;
  void Authenticate(AuthenticateCallback onDone) override;
  std::string_view TypeName() const override { return kTypeName; }

  // The clock of the saved token's expiry test, in Unix seconds: the trusted time while it
  // runs, else the device's UTC clock.
  static int64_t Now();

 private:
  using StatusCallback = std::function<void(AppleSignInStatus)>;
  using Sdk = engine::AppleSignInSdk;

  void EnsureLogin(StatusCallback onDone);
  void CheckSavedLogin(StatusCallback onDone);
  static AppleSignInStatus CheckSavedToken();
  static bool IsAuthorized(const Sdk::CredentialStateAnswer& answer);
  static AppleSignInStatus OnLoginAnswer(const Sdk::LoginAnswer& answer, std::string_view failureText);
  static void SaveCredential(const Sdk::Credential& credential);
  static void ForgetSavedLogin();
  NakamaTimer::Callback ProcessAnswersCallback();

  bool managerCreated_ = false;
};

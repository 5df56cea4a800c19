#pragma once

#include <functional>
#include <vector>

#include "engine/sdk/AppleSignInSdk.h"

namespace engine {

// Apple sign-in where there is none (the desktop game): not supported, and every request is
// answered, on the next Update, with a "not available" error.
class DesktopAppleSignInSdk : public AppleSignInSdk {
 public:
  static constexpr const char* kNotAvailable = "Apple sign-in is not available on this platform";

  bool IsSupported() override { return false; }
  void GetCredentialState(const std::string& userId, std::function<void(CredentialStateAnswer)> onAnswer) override;
  void QuickLogin(std::function<void(LoginAnswer)> onAnswer) override;
  void LoginWithAppleId(std::function<void(LoginAnswer)> onAnswer) override;
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)>) override {}
  void Update() override;

 private:
  static Error NotAvailable();
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine

#pragma once

#include "engine/sdk/FacebookSdk.h"

namespace engine {

// Facebook where there is none (the desktop game): it starts at once, and every login fails
// with a "not available" error, so nothing waits on it.
class DesktopFacebookSdk : public FacebookSdk {
 public:
  static constexpr const char* kNotAvailable = "Facebook login is not available on this platform";

  bool IsInitialized() override { return true; }
  void Init(std::function<void()> onInitComplete) override { onInitComplete(); }
  void ActivateApp() override {}
  bool IsLoggedIn() override { return false; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> onResult) override;
  std::string CurrentAccessToken() override { return {}; }
  void LogOut() override {}
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/FacebookSdk.h"

namespace engine {

// A Facebook service that tests script and read back. Its start-up ends at once unless
// `holdInit` keeps it until FinishInit; a login answers at once as scripted.
class FakeFacebookSdk : public FacebookSdk {
 public:
  enum class LoginOutcome { Success, Cancel, Error };

  // --- script ---
  bool initialized = false;
  bool initSucceeds = true;
  bool holdInit = false;
  LoginOutcome loginOutcome = LoginOutcome::Success;
  std::string loginError = "The login failed";
  std::string accessToken = "facebook-access-token";  // handed out by a successful login
  bool loggedIn = false;
  // Ends a held start-up.
  void FinishInit();
  // The player's access is withdrawn elsewhere: logged out, no token.
  void Revoke() { loggedIn = false; }

  // --- read back ---
  const std::vector<std::string>& calls() const { return calls_; }
  int CountOf(std::string_view method) const;
  const std::vector<std::string>& lastPermissions() const { return lastPermissions_; }

  // --- FacebookSdk ---
  bool IsInitialized() override { return initialized; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override { calls_.push_back("ActivateApp"); }
  bool IsLoggedIn() override { return loggedIn; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> onResult) override;
  std::string CurrentAccessToken() override { return loggedIn ? accessToken : std::string(); }
  void LogOut() override;

 private:
  std::vector<std::string> calls_;
  std::vector<std::string> lastPermissions_;
  std::function<void()> pendingInit_;
};

}  // namespace engine

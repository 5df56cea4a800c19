#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/FacebookSdk.h"

class NakamaServer;

// The game's side of the Facebook service: starts it (reporting an app activation once it
// runs), and logs the player in with the read permissions the game asks for.
class FacebookAuthModule {
 public:
  explicit FacebookAuthModule(NakamaServer* nakama);

  // Reports whether the player is logged in afterwards.
  void LogIn(std::function<void(bool)> onFinished);
  void CheckLogin(std::function<void(bool)> onResult);
  void LogOut();
  // Logs the error text when the login did not succeed.
  void AuthCallback(const engine::FacebookSdk::LoginResult& result);
  void UserLoggedInFacebook() {}

  const std::vector<std::string>& permissions() const { return _facebookPermissionsList; }

 private:
  // Runs the action at once when the service has started, else on the first frame it has.
  void DoWhenInitialised(std::function<void()> action);

  std::vector<std::string> _facebookPermissionsList{"public_profile", "email"};
  NakamaServer* _nakama;
  int waits_ = 0;
};

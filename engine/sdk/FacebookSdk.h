#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The platform's Facebook service: start-up, app activation, login with read permissions and
// the current access token. Every call and every answer happens on the main thread.
//
// Current() is the service of the running App: the desktop one (no service) unless a test or
// the program installed another for this run.
class FacebookSdk {
 public:
  struct LoginResult {
    bool cancelled = false;
    std::string error;  // empty when the login did not fail
  };

  virtual ~FacebookSdk() = default;

  static FacebookSdk& Current();
  template <class T>
  static T* Install(std::unique_ptr<T> sdk) {
    T* raw = sdk.get();
    InstallAny(std::move(sdk));
    return raw;
  }

  virtual bool IsInitialized() = 0;
  // onInitComplete runs once the start-up has ended; IsInitialized then tells whether it worked.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const LoginResult&)> onResult) = 0;
  // The current access token's text (a secret); empty when logged out.
  virtual std::string CurrentAccessToken() = 0;
  virtual void LogOut() = 0;

 private:
  static void InstallAny(std::unique_ptr<FacebookSdk> sdk);
};

}  // namespace engine

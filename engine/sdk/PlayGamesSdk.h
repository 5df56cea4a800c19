#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The platform's Google Play Games service: sign-in and the player's ID token. Every call and
// every answer happens on the main thread.
//
// Current() is the service of the running App: the desktop one (no service) unless a test or
// the program installed another for this run.
class PlayGamesSdk {
 public:
  enum class SignInStatus {
    Success = 0,
    UiSignInRequired = 1,
    DeveloperError = 2,
    NetworkError = 3,
    InternalError = 4,
    Canceled = 5,
    AlreadyInProgress = 6,
    Failed = 7,
    NotAuthenticated = 8,
  };
  enum class SignInInteractivity { NoPrompt, CanPromptOnce, CanPromptAlways };
  struct ClientConfiguration {
    bool requestIdToken = false;
    bool requestServerAuthCode = false;
  };

  virtual ~PlayGamesSdk() = default;

  static PlayGamesSdk& Current();
  template <class T>
  static T* Install(std::unique_ptr<T> sdk) {
    T* raw = sdk.get();
    InstallAny(std::move(sdk));
    return raw;
  }

  virtual void SetDebugLogEnabled(bool enabled) = 0;
  virtual void Initialize(const ClientConfiguration& configuration) = 0;
  virtual bool IsAuthenticated() = 0;
  virtual void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onDone) = 0;
  // The signed-in player's ID token (a secret); empty when there is none.
  virtual std::string GetIdToken() = 0;
  virtual void SignOut() = 0;

 private:
  static void InstallAny(std::unique_ptr<PlayGamesSdk> sdk);
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/PlayGamesSdk.h"

namespace engine {

// A Google Play Games service that tests script and read back. A sign-in answers at once with
// `signInStatus`; Success leaves the player signed in with `idToken`.
class FakePlayGamesSdk : public PlayGamesSdk {
 public:
  // --- script ---
  SignInStatus signInStatus = SignInStatus::Success;
  std::string idToken = "google-id-token";
  bool authenticated = false;
  // The service drops the player's sign-in (access withdrawn elsewhere): signed out, no token.
  void Revoke();

  // --- read back ---
  const std::vector<std::string>& calls() const { return calls_; }
  int CountOf(std::string_view method) const;
  bool debugLog() const { return debugLog_; }
  const ClientConfiguration& configuration() const { return configuration_; }
  SignInInteractivity lastInteractivity() const { return lastInteractivity_; }

  // --- PlayGamesSdk ---
  void SetDebugLogEnabled(bool enabled) override;
  void Initialize(const ClientConfiguration& configuration) override;
  bool IsAuthenticated() override { return authenticated; }
  void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onDone) override;
  std::string GetIdToken() override { return authenticated ? idToken : std::string(); }
  void SignOut() override;

 private:
  std::vector<std::string> calls_;
  bool debugLog_ = false;
  ClientConfiguration configuration_;
  SignInInteractivity lastInteractivity_ = SignInInteractivity::NoPrompt;
};

}  // namespace engine

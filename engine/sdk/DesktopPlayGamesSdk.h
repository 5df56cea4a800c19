#pragma once

#include "engine/sdk/PlayGamesSdk.h"

namespace engine {

// Google Play Games where there is none (the desktop game): never signed in; a sign-in
// reports Failed with a log line saying the service is not available.
class DesktopPlayGamesSdk : public PlayGamesSdk {
 public:
  static constexpr const char* kNotAvailable = "Google Play Games is not available on this platform";

  void SetDebugLogEnabled(bool) override {}
  void Initialize(const ClientConfiguration&) override {}
  bool IsAuthenticated() override { return false; }
  void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onDone) override;
  std::string GetIdToken() override { return {}; }
  void SignOut() override {}
};

}  // namespace engine

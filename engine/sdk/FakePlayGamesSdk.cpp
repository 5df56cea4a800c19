/*
 * Plays a sign-in service whose whole state is one authenticated flag, which also decides whether
 * GetIdToken returns a token.
 */
#include "engine/sdk/FakePlayGamesSdk.h"

#include <algorithm>

namespace engine {

// Unlike SignOut, leaves no entry in calls().
void FakePlayGamesSdk::Revoke() { authenticated = false; }

int FakePlayGamesSdk::CountOf(std::string_view method) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
}

void FakePlayGamesSdk::SetDebugLogEnabled(bool enabled) {
  calls_.push_back("SetDebugLogEnabled");
  debugLog_ = enabled;
}

void FakePlayGamesSdk::Initialize(const ClientConfiguration& configuration) {
  calls_.push_back("Initialize");
  configuration_ = configuration;
}

void FakePlayGamesSdk::Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> onDone) {
  calls_.push_back("Authenticate");
  lastInteractivity_ = interactivity;
  // Set before onDone so the callback can already fetch the token. Any other status leaves an
  // earlier sign-in standing.
  if (signInStatus == SignInStatus::Success) authenticated = true;
  onDone(signInStatus);
}

void FakePlayGamesSdk::SignOut() {
  calls_.push_back("SignOut");
  authenticated = false;
}

}  // namespace engine

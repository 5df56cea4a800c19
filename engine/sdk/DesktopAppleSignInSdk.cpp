/*
 * Answers each sign-in request with the same error, queued so that the callback runs from Update
 * and not inside the request.
 */
#include "engine/sdk/DesktopAppleSignInSdk.h"

namespace engine {

AppleSignInSdk::Error DesktopAppleSignInSdk::NotAvailable() { return Error{1000, "Unknown", kNotAvailable}; }

void DesktopAppleSignInSdk::GetCredentialState(const std::string&,
                                               std::function<void(CredentialStateAnswer)> onAnswer) {
  pending_.push_back([onAnswer] { onAnswer({CredentialState::NotFound, NotAvailable()}); });
}

void DesktopAppleSignInSdk::QuickLogin(std::function<void(LoginAnswer)> onAnswer) {
  pending_.push_back([onAnswer] { onAnswer({std::nullopt, NotAvailable()}); });
}

void DesktopAppleSignInSdk::LoginWithAppleId(std::function<void(LoginAnswer)> onAnswer) {
  pending_.push_back([onAnswer] { onAnswer({std::nullopt, NotAvailable()}); });
}

void DesktopAppleSignInSdk::Update() {
  std::vector<std::function<void()>> due;
  // Empties the queue before the loop: a callback that makes a new request adds to pending_, not
  // to the vector being walked, and is answered next time.
  due.swap(pending_);
  for (const auto& answer : due) answer();
}

}  // namespace engine

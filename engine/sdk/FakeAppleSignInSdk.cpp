/*
 * Plays the Apple sign-in service from scripted answers. Each request records its name in calls_
 * and queues a closure in pending_; Update then runs the closures in request order. The static
 * builders make the answers to script, and credentialStates is shared: successful logins and
 * Revoke write it, GetCredentialState reads it.
 */
#include "engine/sdk/FakeAppleSignInSdk.h"

#include <algorithm>

namespace engine {

AppleSignInSdk::LoginAnswer FakeAppleSignInSdk::Success(std::string userId, std::string identityToken) {
  return LoginAnswer{Credential{true, std::move(userId), std::move(identityToken)}, std::nullopt};
}

AppleSignInSdk::LoginAnswer FakeAppleSignInSdk::Cancel() {
  return LoginAnswer{std::nullopt, Error{kCanceledCode, "Canceled", "The user canceled the authorization attempt."}};
}

AppleSignInSdk::LoginAnswer FakeAppleSignInSdk::Failure(int code, std::string codeName) {
  return LoginAnswer{std::nullopt, Error{code, std::move(codeName), "The authorization attempt failed."}};
}

AppleSignInSdk::LoginAnswer FakeAppleSignInSdk::OtherCredential(std::string userId) {
  return LoginAnswer{Credential{false, std::move(userId), {}}, std::nullopt};
}

// Marks the known users before the callback, so a state request made from it finds them revoked.
// The callback runs at once, without waiting for Update; users not in the map stay NotFound.
void FakeAppleSignInSdk::Revoke(const std::string& reason) {
  for (auto& [user, state] : credentialStates) state = CredentialState::Revoked;
  if (onRevoked_) onRevoked_(reason);
}

int FakeAppleSignInSdk::CountOf(std::string_view method) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
}

void FakeAppleSignInSdk::GetCredentialState(const std::string& userId,
                                            std::function<void(CredentialStateAnswer)> onAnswer) {
  calls_.push_back("GetCredentialState");
  pending_.push_back([this, userId, onAnswer] {
    // Looked up when the answer is delivered, so a state changed between the request and Update is
    // the one reported.
    auto it = credentialStates.find(userId);
    CredentialState state = it == credentialStates.end() ? CredentialState::NotFound : it->second;
    onAnswer({state, credentialStateError});
  });
}

void FakeAppleSignInSdk::Answer(const LoginAnswer& answer, std::function<void(LoginAnswer)> onAnswer) {
  // The scripted answer is copied at request time, so changing the script afterwards affects later
  // logins only. The user is authorized before the callback runs; a credential of another kind
  // leaves the states alone.
  pending_.push_back([this, answer, onAnswer] {
    if (answer.credential && answer.credential->isAppleIdCredential) {
      credentialStates[answer.credential->userId] = CredentialState::Authorized;
    }
    onAnswer(answer);
  });
}

void FakeAppleSignInSdk::QuickLogin(std::function<void(LoginAnswer)> onAnswer) {
  calls_.push_back("QuickLogin");
  Answer(quickLoginAnswer, std::move(onAnswer));
}

void FakeAppleSignInSdk::LoginWithAppleId(std::function<void(LoginAnswer)> onAnswer) {
  calls_.push_back("LoginWithAppleId");
  Answer(signInAnswer, std::move(onAnswer));
}

void FakeAppleSignInSdk::SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked) {
  calls_.push_back("SetCredentialsRevokedCallback");
  onRevoked_ = std::move(onRevoked);
}

void FakeAppleSignInSdk::Update() {
  std::vector<std::function<void()>> due;
  // Requests made by a callback go into the emptied queue and wait for the next Update.
  due.swap(pending_);
  for (const auto& answer : due) answer();
}

}  // namespace engine

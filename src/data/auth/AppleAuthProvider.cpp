/*
 * Signs the player in with Apple and hands the identity token to Nakama to link an account or open
 * a session. EnsureLogin tries the saved login, then the quick login, then the full one, and stops
 * at the first success. The token travels through the preferences: a Success status means it is
 * stored there, and Link and Authenticate read it back afterwards. Init has to succeed first, or
 * each sign-in attempt fails at once.
 */
#include "data/auth/AppleAuthProvider.h"

#include <string>

#include "data/NakamaClient.h"
#include "data/NakamaLog.h"
#include "data/NakamaServer.h"
#include "data/TrustedTime.h"
#include "data/auth/AppleToken.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"

using engine::Prefs;

AppleAuthProvider::~AppleAuthProvider() = default;

int64_t AppleAuthProvider::Now() {
  // The session's game clock is never set from a real clock, so it cannot date a token; the
  // trusted clock can (it reads 0 before it first runs).
  int64_t trusted = TrustedTime::Timestamp();
  return trusted > 0 ? trusted : engine::DeviceClock::UtcNow().ToUnixSeconds();
}

// Init and Dispose both build the callback here, so the timer is given the same owner and name
// when it is registered and when it is cancelled.
NakamaTimer::Callback AppleAuthProvider::ProcessAnswersCallback() {
  return NakamaTimer::Callback{this, "AppleProcessAnswers", [] { Sdk::Current().Update(); }};
}

void AppleAuthProvider::Init() {
  if (!Sdk::Current().IsSupported()) {
    NakamaLog::LogWarning("Apple sign-in is not supported on this platform");
    return;
  }
  // Set only on a supported platform; EnsureLogin tests it before it touches the SDK.
  managerCreated_ = true;
  if (NakamaTimer* timer = Nakama ? Nakama->Timer() : nullptr) timer->UpdateCallback(ProcessAnswersCallback());
  // Dropping the saved login on revocation keeps the next EnsureLogin from reusing it, so that one
  // goes on to ask Apple again.
  Sdk::Current().SetCredentialsRevokedCallback([](const std::string& reason) {
    NakamaLog::LogWarning("Apple credentials revoked! " + reason);
    ForgetSavedLogin();
  });
}

void AppleAuthProvider::Dispose() {
  if (NakamaTimer* timer = Nakama ? Nakama->Timer() : nullptr) timer->CancelCallback(ProcessAnswersCallback());
}

void AppleAuthProvider::ForgetSavedLogin() {
  Prefs::DeleteKey(AppleUserIdKey);
  Prefs::DeleteKey(AppleTokenKey);
}

void AppleAuthProvider::SaveCredential(const Sdk::Credential& credential) {
  NakamaLog::LogInfo("Apple token obtained for " + credential.userId);
  Prefs::SetString(AppleUserIdKey, credential.userId);
  Prefs::SetString(AppleTokenKey, credential.identityToken);
}

AppleAuthProvider::AppleSignInStatus AppleAuthProvider::OnLoginAnswer(const Sdk::LoginAnswer& answer,
                                                                      std::string_view failureText) {
  // An error takes precedence over any credential. Cancelling is kept apart from failing so that
  // Link can report it as the player's own choice.
  if (answer.error) {
    const Sdk::Error& error = *answer.error;
    NakamaLog::LogError(std::string(failureText) + error.codeName + " " + error.description);
    return error.code == Sdk::kCanceledCode ? AppleSignInStatus::Canceled : AppleSignInStatus::Failure;
  }
  if (!answer.credential || !answer.credential->isAppleIdCredential) {
    NakamaLog::LogError("Failed to retrieve Apple id credential");
    return AppleSignInStatus::Failure;
  }
  // Saved before Success is returned, because the callers fetch the token from the preferences and
  // not from the answer.
  SaveCredential(*answer.credential);
  return AppleSignInStatus::Success;
}

void AppleAuthProvider::EnsureLogin(StatusCallback onDone) {
  if (!managerCreated_) {
    onDone(AppleSignInStatus::Failure);
    return;
  }
  CheckSavedLogin([onDone](AppleSignInStatus saved) {
    if (saved == AppleSignInStatus::Success) return onDone(saved);
    // Any result but Success moves on to the full login, even a cancelled quick login. The status
    // that reaches the caller as Canceled can therefore come only from the last step.
    Sdk::Current().QuickLogin([onDone](const Sdk::LoginAnswer& quick) {
      AppleSignInStatus status = OnLoginAnswer(quick, "Quick Apple Login Failed ");
      if (status == AppleSignInStatus::Success) return onDone(status);
      Sdk::Current().LoginWithAppleId([onDone](const Sdk::LoginAnswer& full) {
        onDone(OnLoginAnswer(full, "Sign in with Apple failed "));
      });
    });
  });
}

bool AppleAuthProvider::IsAuthorized(const Sdk::CredentialStateAnswer& answer) {
  if (answer.error) {
    // A failed query counts as not authorized, and CheckSavedLogin then forgets the saved login
    // just as it does for a revoked one.
    NakamaLog::LogError("Error while trying to get credential state for AppleID " + answer.error->codeName + " " +
                        answer.error->description);
    return false;
  }
  switch (answer.state) {
    case Sdk::CredentialState::Authorized:
      return true;
    case Sdk::CredentialState::Revoked:
    case Sdk::CredentialState::NotFound:
      Prefs::DeleteKey(AppleUserIdKey);
      return false;
    case Sdk::CredentialState::Transferred:  // moved to another team: no longer ours to use
      return false;
  }
  // Reached only by a state value outside the cases above, which is treated as not authorized.
  return false;
}

void AppleAuthProvider::CheckSavedLogin(StatusCallback onDone) {
  // Both halves are needed: the user id to ask for the credential state, and the token to present
  // to Nakama.
  if (!Prefs::HasKey(AppleUserIdKey) || !Prefs::HasKey(AppleTokenKey)) {
    onDone(AppleSignInStatus::Failure);
    return;
  }
  Sdk::Current().GetCredentialState(Prefs::GetString(AppleUserIdKey),
                                    [onDone](const Sdk::CredentialStateAnswer& answer) {
                                      if (!IsAuthorized(answer)) {
                                        ForgetSavedLogin();
                                        return onDone(AppleSignInStatus::Failure);
                                      }
                                      // The token's own expiry is examined only after Apple has
                                      // confirmed the credential, since an authorized user can
                                      // still have an outdated token saved.
                                      onDone(CheckSavedToken());
                                    });
}

AppleAuthProvider::AppleSignInStatus AppleAuthProvider::CheckSavedToken() {
  std::optional<AppleToken> token = AppleToken::FromJwt(Prefs::GetString(AppleTokenKey));
  if (!token) {
    NakamaLog::LogError("Failed to parse saved token");
    ForgetSavedLogin();
    return AppleSignInStatus::Failure;
  }
  // Both sides are in Unix seconds, and the token still passes in its last second: with exp 1000
  // it is accepted at 1000 and forgotten at 1001.
  if (token->exp < Now()) {
    ForgetSavedLogin();
    return AppleSignInStatus::Failure;
  }
  return AppleSignInStatus::Success;
}

void AppleAuthProvider::Link(LinkCallback onDone) {
  EnsureLogin([this, onDone](AppleSignInStatus status) {
    if (status == AppleSignInStatus::Failure) return onDone(LinkResult::Fail);
    if (status == AppleSignInStatus::Canceled) return onDone(LinkResult::Cancel);
    // Read only after EnsureLogin has succeeded, since that login may have just replaced it. The
    // inner callback holds its own copy, so later changes to the preferences do not affect the
    // request.
    std::string token = Prefs::GetString(AppleTokenKey);
    LinkOnCurrentClient(
        "Apple", "Successfully linked Apple!",
        [token](NakamaClient& client, auto done) { client.LinkProvider("apple", token, std::move(done)); }, onDone);
  });
}

// Needs no Apple sign-in: it skips EnsureLogin and acts directly on the current client's account.
void AppleAuthProvider::Unlink(UnlinkCallback onDone) {
  UnlinkOnCurrentClient(
      "Apple unlinked", "Failed to unlink Apple.\n", true,
      [](NakamaClient& client, auto done) { client.UnlinkProvider("apple", "", std::move(done)); }, std::move(onDone));
}

void AppleAuthProvider::Authenticate(AuthenticateCallback onDone) {
  EnsureLogin([this, onDone](AppleSignInStatus status) {
    // Cancelled and failed sign-ins both come back as a null result here, whereas Link tells them
    // apart.
    if (status != AppleSignInStatus::Success) return onDone(nullptr);
    std::string token = Prefs::GetString(AppleTokenKey);
    // Uses a new client instead of the current one, so signing in is a separate path from linking,
    // which adds Apple to the account already in use.
    OpenSessionOnNewClient(
        "Apple",
        [token](NakamaClient& client, auto done) {
          client.AuthenticateProvider("apple", token, false, std::move(done));
        },
        onDone);
  });
}

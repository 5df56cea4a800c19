/*
 * Signs in through Google Play Games and gives the ID token to the shared link and session
 * helpers. Init has to run first, because it configures the SDK to request that token. Link and
 * Authenticate both start with EnsureLogin, but Authenticate goes on only after Success.
 */
#include "data/auth/GooglePlayAuthProvider.h"

#include <string>

#include "data/NakamaClient.h"

using engine::PlayGamesSdk;

void GooglePlayAuthProvider::Init() {
  PlayGamesSdk& sdk = PlayGamesSdk::Current();
  sdk.SetDebugLogEnabled(true);
  sdk.Initialize(PlayGamesSdk::ClientConfiguration{.requestIdToken = true, .requestServerAuthCode = false});
}

void GooglePlayAuthProvider::EnsureLogin(std::function<void(SignInStatus)> onDone) {
  PlayGamesSdk& sdk = PlayGamesSdk::Current();
  // A player who is already signed in is answered at once, so onDone can run before EnsureLogin
  // returns.
  if (sdk.IsAuthenticated()) {
    onDone(SignInStatus::Success);
    return;
  }
  sdk.Authenticate(PlayGamesSdk::SignInInteractivity::CanPromptAlways, std::move(onDone));
}

void GooglePlayAuthProvider::Link(LinkCallback onDone) {
  EnsureLogin([this, onDone](SignInStatus status) {
    // The two results lead to different ends in LinkFlow: Cancel finishes the attempt directly,
    // while Fail unlinks the provider first.
    if (status == SignInStatus::Canceled) return onDone(LinkResult::Cancel);
    if (status == SignInStatus::Failed) return onDone(LinkResult::Fail);
    // Every other status still tries the link; the backend refuses a missing token.
    std::string token = PlayGamesSdk::Current().GetIdToken();
    LinkOnCurrentClient(
        "Google Play Games", "Successfully linked Google Play Games!",
        [token](NakamaClient& client, auto done) { client.LinkProvider("google", token, std::move(done)); }, onDone);
  });
}

void GooglePlayAuthProvider::Unlink(UnlinkCallback onDone) {
  UnlinkOnCurrentClient(
      "Google Play Games unlinked", "Failed to unlink Google Play Games.\n", true,
      [](NakamaClient& client, auto done) { client.UnlinkProvider("google", "", std::move(done)); },
      [onDone](bool ok) {
        // Signs out even when the unlink failed, so that a later EnsureLogin can ask the player
        // again.
        PlayGamesSdk::Current().SignOut();
        onDone(ok);
      });
}

void GooglePlayAuthProvider::Authenticate(AuthenticateCallback onDone) {
  EnsureLogin([this, onDone](SignInStatus status) {
    // A null client tells LinkFlow that no other account was opened, and it ends as Failed.
    if (status != SignInStatus::Success) return onDone(nullptr);
    std::string token = PlayGamesSdk::Current().GetIdToken();
    OpenSessionOnNewClient(
        "Google Play Games",
        [token](NakamaClient& client, auto done) {
          // The create flag is left unset: the backend's default (create) applies.
          client.AuthenticateProvider("google", token, true, std::move(done));
        },
        onDone);
  });
}

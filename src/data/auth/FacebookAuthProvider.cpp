/*
 * Puts a Facebook login in front of the shared link and session helpers. Link and Authenticate
 * read the access token only after the module reports a login; without one they answer with a
 * failure and send nothing to the backend. Unlink goes the other way round, asking the backend
 * first and logging out of Facebook afterwards.
 */
#include "data/auth/FacebookAuthProvider.h"

#include <string>

#include "data/NakamaClient.h"
#include "engine/sdk/FacebookSdk.h"

using engine::FacebookSdk;

void FacebookAuthProvider::Link(LinkCallback onDone) {
  _fbAuthModule->LogIn([this, onDone](bool loggedIn) {
    if (!loggedIn) return onDone(LinkResult::Fail);
    std::string token = FacebookSdk::Current().CurrentAccessToken();
    LinkOnCurrentClient(
        "facebook", "Successfully linked facebook!",
        [token](NakamaClient& client, auto done) { client.LinkProvider("facebook", token, std::move(done)); }, onDone);
  });
}

void FacebookAuthProvider::Unlink(UnlinkCallback onDone) {
  UnlinkOnCurrentClient(
      "Facebook unlinked", "Failed to unlink facebook.\n", true,
      [](NakamaClient& client, auto done) { client.UnlinkProvider("facebook", "", std::move(done)); },
      [this, onDone](bool ok) {
        // Logs out whether or not the unlink succeeded; ok is passed on unchanged.
        _fbAuthModule->LogOut();
        onDone(ok);
      });
}

void FacebookAuthProvider::Authenticate(AuthenticateCallback onDone) {
  _fbAuthModule->LogIn([this, onDone](bool loggedIn) {
    if (!loggedIn) return onDone(nullptr);
    std::string token = FacebookSdk::Current().CurrentAccessToken();
    OpenSessionOnNewClient(
        "facebook",
        [token](NakamaClient& client, auto done) {
          client.AuthenticateProvider("facebook", token, true, std::move(done));
        },
        onDone);
  });
}

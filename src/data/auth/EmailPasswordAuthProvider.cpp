/*
 * Signs in with a stored e-mail address and password through the shared client helpers of the base
 * class. SetEmailAndPassword has to come first, since Link and Unlink report failure while either
 * value is empty.
 */
#include "data/auth/EmailPasswordAuthProvider.h"

#include "data/NakamaClient.h"
#include "data/NakamaLog.h"

void EmailPasswordAuthProvider::SetEmailAndPassword(std::string newEmail, std::string newPassword) {
  email = std::move(newEmail);
  password = std::move(newPassword);
}

// Tests for emptiness only: "a" with "b" passes.
bool EmailPasswordAuthProvider::HasCredentials() const {
  if (!email.empty() && !password.empty()) return true;
  NakamaLog::LogError("Email and password wasn't set correctly!");
  return false;
}

void EmailPasswordAuthProvider::Link(LinkCallback onDone) {
  if (!HasCredentials()) return onDone(LinkResult::Fail);
  // The request holds copies, so a later SetEmailAndPassword does not change one already prepared.
  LinkOnCurrentClient(
      "with email/password", "Succesfully linked with email/password!",
      [e = email, p = password](NakamaClient& client, auto done) { client.LinkEmail(e, p, std::move(done)); },
      std::move(onDone));
}

void EmailPasswordAuthProvider::Unlink(UnlinkCallback onDone) {
  // Comes before SetUnlinked, so a call without credentials leaves the linked state as it was.
  if (!HasCredentials()) return onDone(false);
  // This provider counts itself unlinked before asking.
  SetUnlinked();
  UnlinkOnCurrentClient(
      "Email unlinked", "Failed to unlink email/password.\n", false,
      [e = email, p = password](NakamaClient& client, auto done) { client.UnlinkEmail(e, p, std::move(done)); },
      std::move(onDone));
}

void EmailPasswordAuthProvider::Authenticate(AuthenticateCallback onDone) {
  OpenSessionOnNewClient(
      "email/password",
      [e = email, p = password](NakamaClient& client, auto done) {
        client.AuthenticateEmail(e, p, false, std::move(done));
      },
      std::move(onDone));
}

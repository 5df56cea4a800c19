#pragma once

#include <string>
#include <string_view>

#include "data/NakamaAuthProvider.h"

// Sign-in with an e-mail address and a password (complete, but not registered by the game).
// The password is a secret: sent to the backend only, never logged.
class EmailPasswordAuthProvider : public NakamaAuthProvider {
 public:
  static constexpr std::string_view kTypeName = "EmailPasswordAuthProvider";

  explicit EmailPasswordAuthProvider(NakamaServer* nakama) : NakamaAuthProvider(nakama) {}

  void SetEmailAndPassword(std::string newEmail, std::string newPassword);
  void Link(LinkCallback onDone) override;
  void Unlink(UnlinkCallback onDone) override;
  void Authenticate(AuthenticateCallback onDone) override;
  std::string_view TypeName() const override { return kTypeName; }

 private:
  bool HasCredentials() const;

  std::string email;
  std::string password;
};

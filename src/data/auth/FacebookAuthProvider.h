#pragma once

#include <memory>
#include <string_view>

#include "data/NakamaAuthProvider.h"
#include "data/auth/FacebookAuthModule.h"

// Sign-in with Facebook: the current access token (a secret, never logged) links the identity
// and opens the other account's session.
class FacebookAuthProvider : public NakamaAuthProvider {
 public:
  static constexpr std::string_view kTypeName = "FacebookAuthProvider";

  FacebookAuthProvider(NakamaServer* nakama, std::unique_ptr<FacebookAuthModule> module)
      : NakamaAuthProvider(nakama), _fbAuthModule(std::move(module)) {}

  void Link(LinkCallback onDone) override;
  void Unlink(UnlinkCallback onDone) override;
  void Authenticate(AuthenticateCallback onDone) override;
  std::string_view TypeName() const override { return kTypeName; }

  FacebookAuthModule& module() { return *_fbAuthModule; }

 private:
  std::unique_ptr<FacebookAuthModule> _fbAuthModule;
};

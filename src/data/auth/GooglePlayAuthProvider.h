#pragma once

#include <functional>
#include <string_view>

#include "data/NakamaAuthProvider.h"
#include "engine/sdk/PlayGamesSdk.h"

// Sign-in with Google Play Games: the player's ID token (a secret, never logged) links the
// identity and opens the other account's session.
class GooglePlayAuthProvider : public NakamaAuthProvider {
 public:
  static constexpr std::string_view kTypeName = "GooglePlayAuthProvider";
  using SignInStatus = engine::PlayGamesSdk::SignInStatus;

  explicit GooglePlayAuthProvider(NakamaServer* nakama) : NakamaAuthProvider(nakama) {}

  void Init() override;
  void Link(LinkCallback onDone) override;
  void Unlink(UnlinkCallback onDone) override;
  void Authenticate(AuthenticateCallback onDone) override;
  std::string_view TypeName() const override { return kTypeName; }

 private:
  static void EnsureLogin(std::function<void(SignInStatus)> onDone);
};

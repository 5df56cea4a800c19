#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AppleLogin;
class GoogleLogin;
namespace engine {
class GameObject;
}

// The sign-in buttons of the settings screen. This build offers Google Play Games only: the
// Apple button is hidden when the panel starts.
class SocialLoginPanel : public engine::Component {
 public:
  engine::Ref<AppleLogin> _appleButton;
  engine::Ref<GoogleLogin> _googleButton;

  // The panel with both buttons, as a child of parent (any canvas or widget).
  static SocialLoginPanel* Create(engine::GameObject* parent);

 protected:
  void Start() override;

 private:
  template <class Login>
  static Login* MakeButton(const char* name, engine::GameObject* parent, const char* providerName, float y);
};

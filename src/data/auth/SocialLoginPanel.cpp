#include "data/auth/SocialLoginPanel.h"

#include "core/ui/PanelWidgets.h"
#include "data/auth/AccountWidgets.h"
#include "data/auth/AppleLogin.h"
#include "data/auth/GoogleLogin.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"

template <class Login>
Login* SocialLoginPanel::MakeButton(const char* name, engine::GameObject* parent, const char* providerName, float y) {
  // The click handler finds the button on its own object, so the button comes first.
  engine::Button* button = AccountWidgets::LabelledButton(name, parent, "", {0, y}, {}, {700, 140});
  Login* login = button->gameObject()->template AddComponent<Login>();
  login->_providerName = providerName;
  // Found by name: a search of the shown children finds nothing under a hidden parent.
  login->_loginLabel = PanelWidgets::LabelOf(button->gameObject());
  login->_loginLabel->SetText(std::string("Sign in with ") + providerName);
  return login;
}

SocialLoginPanel* SocialLoginPanel::Create(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("SocialLoginPanel", parent);
  engine::RectTransform::Of(root)->SetSizeDelta({760, 340});
  auto* panel = root->AddComponent<SocialLoginPanel>();
  panel->_appleButton = MakeButton<AppleLogin>("AppleButton", root, "Apple", 80);
  panel->_googleButton = MakeButton<GoogleLogin>("GoogleButton", root, "Google Play Games", -80);
  return panel;
}

void SocialLoginPanel::Start() {
  if (_appleButton) _appleButton->gameObject()->SetActive(false);
  if (_googleButton) _googleButton->gameObject()->SetActive(true);
}

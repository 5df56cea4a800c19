/*
 * Builds the message pop-up on the shared frame and adds an OK button that, like the close button,
 * only hides it.
 */
#include "data/auth/SingleButtonPopup.h"

#include "data/auth/AccountWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"

SingleButtonPopup* SingleButtonPopup::Create(engine::GameObject* parent) {
  // The component sits on the blocker, not the panel, so Hide removes the dimming together with
  // the box.
  engine::GameObject* root = AccountWidgets::Panel("SingleButtonPopup", parent, {}, engine::Color{0, 0, 0, 0.6f}, true);
  auto* popup = root->AddComponent<SingleButtonPopup>();
  engine::GameObject* panel = BuildFrame(root, popup);
  engine::Ref<SingleButtonPopup> self = popup;
  popup->_okayButton = AccountWidgets::LabelledButton("OkayButton", panel, "OK", {0, -230}, [self] {
    if (self) self->Hide();
  });
  root->SetActive(false);
  return popup;
}

void SingleButtonPopup::ShowPopup(const std::string& title, const std::string& text, std::function<void(bool)>) {
  ShowTexts(title, text);
}

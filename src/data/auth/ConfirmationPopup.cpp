/*
 * Builds a yes/no pop-up in code and passes its answer to a stored receiver. Create leaves the
 * pop-up inactive; ShowPopup replaces the former receiver before it shows the texts, and the
 * buttons look the receiver up when clicked.
 */
#include "data/auth/ConfirmationPopup.h"

#include "data/auth/AccountWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"

ConfirmationPopup* ConfirmationPopup::Create(engine::GameObject* parent) {
  engine::GameObject* root = AccountWidgets::Panel("ConfirmationPopup", parent, {}, engine::Color{0, 0, 0, 0.6f}, true);
  auto* popup = root->AddComponent<ConfirmationPopup>();
  engine::GameObject* panel = BuildFrame(root, popup);
  engine::Ref<ConfirmationPopup> self = popup;
  popup->_okayButton = AccountWidgets::LabelledButton("OkayButton", panel, "Yes", {-220, -230}, [self] {
    if (self && self->_resultCallBack) self->_resultCallBack(true);
  });
  popup->_cancelButton = AccountWidgets::LabelledButton("CancelButton", panel, "No", {220, -230}, [self] {
    if (!self) return;
    if (self->_resultCallBack) self->_resultCallBack(false);
    // Tested a second time because the receiver that has just run may have destroyed the pop-up.
    if (self) self->Hide();
  });
  root->SetActive(false);
  return popup;
}

void ConfirmationPopup::ShowPopup(const std::string& title, const std::string& text, std::function<void(bool)> action) {
  _resultCallBack = std::move(action);
  ShowTexts(title, text);
}

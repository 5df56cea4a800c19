/*
 * Holds what the account pop-ups share: BuildFrame creates the box once, then ShowTexts and Hide
 * switch the pop-up's whole object on and off.
 */
#include "data/auth/PopupBase.h"

#include "data/auth/AccountWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"

void PopupBase::Hide() { gameObject()->SetActive(false); }

// Also false when the pop-up is active itself but a parent is hidden.
bool PopupBase::IsShown() const { return gameObject()->activeInHierarchy(); }

// The texts are set before the object is activated, so the previous message is not seen.
void PopupBase::ShowTexts(const std::string& title, const std::string& text) {
  if (_title) _title->SetText(title);
  if (_text) _text->SetText(text);
  gameObject()->SetActive(true);
}

engine::GameObject* PopupBase::BuildFrame(engine::GameObject* root, PopupBase* popup) {
  engine::GameObject* panel = AccountWidgets::Panel("Panel", root, {900, 700}, engine::Color{0.95f, 0.95f, 0.97f, 1});
  popup->_panel = panel;
  popup->_title = AccountWidgets::Label("Title", panel, "", {0, 250}, {800, 120}, 60);
  popup->_text = AccountWidgets::Label("Text", panel, "", {0, 60}, {800, 240}, 44);
  engine::Ref<PopupBase> self = popup;
  popup->_closeButton = AccountWidgets::LabelledButton(
      "CloseButton", panel, "X", {390, 290},
      [self] {
        if (self) self->Hide();
      },
      {100, 100});
  return panel;
}

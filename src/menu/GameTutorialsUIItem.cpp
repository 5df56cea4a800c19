/*
 * Fills the entry's title and icon on start, and on a click hands its data to the pop-up before
 * showing it and hiding the list.
 */
#include "menu/GameTutorialsUIItem.h"

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/TututrialItemPopup.h"

void GameTutorialsUIItem::Start() {
  if (name_Text) name_Text->SetText(Localization::GetTranslation(nameItem, false));
  if (icon_Img) icon_Img->SetSprite(icon);
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<GameTutorialsUIItem> self = this;
    button->onClick.AddListener([self] {
      if (self) self->Clicked();
    });
  }
}

void GameTutorialsUIItem::Clicked() {
  if (!popup) return;
  // Passes the title as displayed, or the raw key if there is no label.
  popup->LoadValues(name_Text ? name_Text->text() : nameItem, icon, tutTexts, tutClips);
  popup->gameObject()->SetActive(true);
  if (popupMain) popupMain->SetActive(false);
}

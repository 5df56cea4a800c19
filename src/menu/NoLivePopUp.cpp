/*
 * Fills the pop-up's texts and icons once in Start from the stored lives, then watches for Escape.
 * Refills are passed on to the lives widget, and closing goes through the menu when the menu owns
 * this pop-up.
 */
#include "menu/NoLivePopUp.h"

#include "core/Localization.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Text.h"
#include "menu/AddLiveButton.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"

// Replaces the first "{0}" only; a translation without it comes back unchanged.
std::string NoLivePopUp::Formatted(const std::string& key, int value) {
  std::string text = Localization::GetTranslation(key);
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

void NoLivePopUp::Start() {
  const int n = LivesButton::StoredLives();
  LivesButton* owner = LivesButton::Instance();
  // The live widget's maximum wins; the static value serves when no widget exists.
  const int maximum = owner ? owner->MaximumLives : LivesButton::GetMaximumLives();
  if (LivesCountText) LivesCountText->SetText(std::to_string(n));
  if (NoMoreLivesText) {
    // Zero or less, exactly one and several lives each have their own translation key.
    NoMoreLivesText->SetText(n <= 0 ? Localization::GetTranslation("No_Lives")
                                    : Formatted(n == 1 ? "Life_Left" : "Lives_Left", n));
  }
  if (MaximumLivesText) MaximumLivesText->SetText(Formatted("Maximum_Lives", maximum));
  if (AddButtonMaximumLivesText) AddButtonMaximumLivesText->SetText("+" + std::to_string(maximum));
  if (iconFull) iconFull->SetActive(n > 0);
  if (iconNotFull) iconNotFull->SetActive(n <= 0);
  if (RVButton && ABTestManager::LiveConfig.NoRV) RVButton->SetActive(false);
}

void NoLivePopUp::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) DestroyFunction();
}

void NoLivePopUp::GetLives(engine::GameObject* holder) {
  LivesButton* owner = LivesButton::Instance();
  AddLiveButton* button = holder ? holder->GetComponent<AddLiveButton>() : nullptr;
  if (owner && button) owner->AddFullLives(button);
}

void NoLivePopUp::DestroyFunction() {
  if (MenuManager* menu = MenuManager::Instance()) {
    // The menu hides the pop-up it tracks itself; the return keeps this object from also being
    // destroyed below.
    if (menu->ActiveNoLives.Get() == gameObject()) {
      menu->HideNoLives(true);
      return;
    }
  }
  engine::Objects::Destroy(gameObject());
}

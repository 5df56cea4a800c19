#include "menu/GoldButton.h"

#include "engine/present/ui/Text.h"
#include "menu/CoinText.h"
#include "menu/MenuManager.h"

void GoldButton::UpdateGoldValue() {
  gold = CoinText::Balance();
  if (valueText) valueText->SetText(std::to_string(gold));
  // The shop writes the new balance here after a purchase.
  MenuManager::shopHooks.balanceLabel(valueText.Get());
}

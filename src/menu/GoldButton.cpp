#include "menu/GoldButton.h"

#include "engine/present/ui/Text.h"
#include "menu/CoinText.h"
#include "shop/ShopManager.h"

void GoldButton::UpdateGoldValue() {
  gold = CoinText::Balance();
  if (valueText) valueText->SetText(std::to_string(gold));
  // The shop writes the new balance here after a purchase.
  if (ShopManager* shop = ShopManager::Instance()) shop->goldText = valueText;
}

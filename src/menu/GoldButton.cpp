#include "menu/GoldButton.h"

#include "engine/present/ui/Text.h"
#include "menu/CoinText.h"

void GoldButton::UpdateGoldValue() {
  gold = CoinText::Balance();
  if (valueText) valueText->SetText(std::to_string(gold));
}

#include "menu/CoinText.h"

#include "core/EconomyManager.h"
#include "engine/present/ui/Text.h"

int CoinText::Balance() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->GetCoins() : 0;
}

void CoinText::Start() {
  UpdateCoins();
  if (AutoRef) InvokeRepeating("UpdateCoins", 1e-3, 1.0, [this] { UpdateCoins(); });
}

void CoinText::UpdateCoins() {
  coin = Balance();
  if (textV) textV->SetText(std::to_string(coin));
}

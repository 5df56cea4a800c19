/*
 * Writes the coin balance into a label, reading it afresh from the economy manager at each update
 * and showing 0 while there is no such manager.
 */
#include "menu/CoinText.h"

#include "data/EconomyManager.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Text.h"

int CoinText::Balance() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->GetCoins() : 0;
}

void CoinText::Start() {
  UpdateCoins();
  if (AutoRef) engine::Scheduler::After(1e-3, [this] { UpdateCoins(); }, this, {.name = "UpdateCoins", .repeatEvery = 1.0});
}

void CoinText::UpdateCoins() {
  coin = Balance();
  if (textV) textV->SetText(std::to_string(coin));
}

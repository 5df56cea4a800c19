/*
 * Sets up the energy from the A/B configuration and folds another copy of the record into this one
 * field by field. Merging the same copy twice gives the same result as merging it once.
 */
#include "data/GameData.h"

#include <algorithm>

#include "data/ABTestManager.h"

namespace Game::Scripts::Data {

GameData::GameData() : Energy(ABTestManager::EnergySystemConfig.InitialValue) {}

void GameData::Merge(const BaseData& other) {
  const GameData* o = SameType<GameData>(*this, other);
  if (!o) return;
  Level = std::max(Level, o->Level);
  PiggyBankCoins = std::max(PiggyBankCoins, o->PiggyBankCoins);
  BroughtPiggyBanks = std::max(BroughtPiggyBanks, o->BroughtPiggyBanks);
  CollectiblesCount = std::max(CollectiblesCount, o->CollectiblesCount);
  RankLeaderboard = std::min(RankLeaderboard, o->RankLeaderboard);
  Energy = std::max(Energy, o->Energy);
  DotsLevels = std::max(DotsLevels, o->DotsLevels);
  SkipIt = std::max(SkipIt, o->SkipIt);
  CollectorsPass = CollectorsPass || o->CollectorsPass;
  // An unset start is DateTime::MinValue, so it never replaces a date already present.
  if (o->CollectorsPassStartDate.Ticks() > CollectorsPassStartDate.Ticks()) {
    CollectorsPassStartDate = o->CollectorsPassStartDate;
  }
}

}  // namespace Game::Scripts::Data

/*
 * Copies old preference entries into the economy, game and skins records, once per installed flag.
 * CheckMigration stops early when the flag exists; otherwise it runs three steps, each of which
 * fetches its record, fills it from the preferences and saves it, and sets the flag last. The
 * records have to be loaded beforehand, because a step that finds no record copies nothing.
 */
#include "data/DataMigration.h"

#include <string>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/SkinsData.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr engine::LogTag kLogTag{"DATA"};
}  // namespace

using namespace Game::Scripts::Data;
using engine::Prefs;

namespace {

// False (with a log line) when the record came from storage and must be left alone.
template <class T>
bool IsFresh(DataManager& manager) {
  if (!manager.WasLoadedFromStorage<T>()) return true;
  engine::Log::Warning(kLogTag, "migration flag missing but " + RecordTypes::Of<T>().FullName() +
                       " was already saved; its values are kept");
  return false;
}

void MigrateEconomy(DataManager& manager) {
  EconomyData* economy = DataManager::Get<EconomyData>();
  if (!economy || !IsFresh<EconomyData>(manager)) return;
  economy->Coins = Prefs::GetInt("Gold", 0);
  economy->Boom = Prefs::GetInt("BombCounter", 0);
  economy->Rocket = Prefs::GetInt("RocketCounter", 0);
  economy->Shuffle = Prefs::GetInt("ColorCounter", 0);
  economy->Save();
}

void MigrateGame(DataManager& manager) {
  GameData* game = DataManager::Get<GameData>();
  if (!game || !IsFresh<GameData>(manager)) return;
  game->Level = Prefs::GetInt("LevelNumber", 0);
  game->PiggyBankCoins = Prefs::GetInt("PiggyBankCoins", 0);
  game->CollectiblesCount = Prefs::GetInt("CollectiblesCount", 0);
  game->RankLeaderboard = Prefs::GetInt("PastRankLeaderboard", 1000);
  game->Save();
}

void MigrateSkins() {
  // Appending unlocked skins never loses anything, so stored lists get them too.
  SkinsData* skins = DataManager::Get<SkinsData>();
  if (!skins) {
    engine::Log::Warning(kLogTag, "no skins record; its unlocked skins are not migrated");
    return;
  }
  for (int first : {0, 100, 200}) {
    // The id ranges are 0 to 10, 100 to 109 and 200 to 209; the first holds eleven ids, so first +
    // 9 would miss id 10.
    int last = first == 0 ? 10 : first + 9;
    for (int i = first; i <= last; ++i) {
      if (Prefs::GetInt("PlayerSkinUnlock_" + std::to_string(i), 0) != 0) skins->SkinsUnlockedIds.push_back(i);
    }
  }
  skins->Save();
}

}  // namespace

void DataMigration::CheckMigration() {
  if (Prefs::HasKey(FlagKey)) return;
  DataManager* manager = DataManager::Instance();
  if (!manager) {
    engine::Log::Error(kLogTag, "no save manager; the old preferences are not migrated");
    return;
  }
  MigrateEconomy(*manager);
  MigrateGame(*manager);
  MigrateSkins();
  // CheckMigration tests whether the key exists, not what it holds. Setting it after the three
  // steps means that a run cut short before this point is repeated.
  Prefs::SetString(FlagKey, "");
}

/*
 * Forwards game events and balances to the live-operations client, each behind the one flag that
 * Login sets. Login has to come first: a report made before it is dropped, not queued for later.
 * With the switch on, Login starts the client, sends a snapshot of item counts and the player
 * level, and only then tracks the login itself. After that the other methods hand their arguments
 * over unchanged, apart from item ids, which become integers.
 */
#include "data/ElevatixManager.h"

#include "data/EconomyManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/sdk/LiveOpsSdk.h"

using Game::Scripts::Data::GameData;
using Game::Scripts::Data::RRenData;

namespace {
engine::LiveOpsSdk& Client() { return engine::LiveOpsSdk::Current(); }
// The service sees the enum's numeric value, so renumbering ElevatixItems would change which item
// a report names.
int64_t Id(ElevatixItems id) { return static_cast<int64_t>(id); }
}  // namespace

// Keeps the object, and with it the enabled flag, across scene loads.
void ElevatixManager::Start() { engine::Objects::DontDestroyOnLoad(gameObject()); }

void ElevatixManager::Login() {
  enabled = ABTestManager::ElevatixConfigs.Elevatix;
  if (!enabled) return;
  Client().Start();
  EconomyManager* economy = EconomyManager::Instance();
  GameData* game = DataManager::Get<GameData>();
  RRenData* rooms = DataManager::Get<RRenData>();
  // A manager or record that is absent is reported as 0, so Login still runs to its end.
  SetInventoryItem(ElevatixItems::Coin, economy ? economy->GetCoins() : 0);
  SetInventoryItem(ElevatixItems::Boom, economy ? economy->GetBoom() : 0);
  SetInventoryItem(ElevatixItems::Rocket, economy ? economy->GetRocket() : 0);
  SetInventoryItem(ElevatixItems::Shuffle, economy ? economy->GetShuffle() : 0);
  SetInventoryItem(ElevatixItems::SkipIt, game ? game->SkipIt : 0);
  SetInventoryItem(ElevatixItems::Paint, rooms ? rooms->Paint : 0);
  // The stored level is sent one higher: 4 goes out as 5, and without a game record 1 is sent. The
  // level reports below add nothing to what they are given.
  Client().SetPlayerLevel((game ? game->Level : 0) + 1);
  Client().TrackLogin();
  // Recommendations are not used.
  Client().SetRecommendationHandler([](const auto&) {});
}

void ElevatixManager::SetInventoryItem(ElevatixItems id, int value) {
  if (enabled) Client().SetInventoryItem(Id(id), value);
}

void ElevatixManager::TrackBalanceUpdate(ElevatixItems idV, int value) {
  if (enabled) Client().TrackBalanceUpdate(Id(idV), value);
}

void ElevatixManager::TrackLevelStart(int level) {
  if (enabled) Client().TrackLevelStart(level);
}

void ElevatixManager::TrackLevelWin(int level) {
  if (enabled) Client().TrackLevelWin(level);
}

void ElevatixManager::TrackLevelFail(int level) {
  if (enabled) Client().TrackLevelFail(level);
}

void ElevatixManager::TrackEnterMainScreen() {
  if (enabled) Client().TrackEnterMainScreen();
}

void ElevatixManager::TrackCustomPurchase(const std::string& idName) {
  if (enabled) Client().TrackPurchase(idName);
}

void ElevatixManager::TrackProductRestore(const std::string& bID) {
  if (enabled) Client().TrackRestore(bID);
}

void ElevatixManager::TrackCustomRollingPurchase(const std::string& bID, int index) {
  if (enabled) Client().TrackRollingPurchase(bID, index);
}

void ElevatixManager::TrackRecommendationPurchase(int recID) {
  if (enabled) Client().TrackRecommendationPurchase(recID);
}

/*
 * Routes a reward kind and amount to the store that keeps it, and reads that store back as text.
 * Grant switches on the kind and hands the value to the economy manager, the leagues, the room
 * record, the game record or the piggy bank's callback. A credit whose store is missing is logged
 * and dropped, not queued. Balance and IsTimed share one key table, so they agree on which kinds
 * live in the preferences.
 */
#include "menu/RewardSinks.h"

#include "data/EconomyManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/LeaguesManager.h"
#include "menu/AdsGameManager.h"
#include "menu/CollectionRewardItem.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "menu/TopBar.h"

namespace {
constexpr engine::LogTag kLogTag{"Rewards"};
}  // namespace

using Kind = CollectionRewardItem::CollectionRewardType;
using namespace Game::Scripts::Data;

namespace {

constexpr int kMenuCoinCount = 10;  // eleven coins fly
constexpr float kMenuCoinDelay = 0.5f;

// Null means the kind is not timed. A new timed kind must be added here as well as in Grant:
// without its key IsTimed answers false and Balance returns an empty text.
const char* TimedKey(Kind kind) {
  switch (kind) {
    case Kind::UnlimitedLives: return EconomyManager::kInfinitLives;
    case Kind::UnlimitedBombs: return EconomyManager::kInfinitBoom;
    case Kind::UnlimitedRockets: return EconomyManager::kInfinitRocket;
    case Kind::UnlimitedShuffles: return EconomyManager::kInfinitShuffl;
    case Kind::X2Reward: return EconomyManager::kX2RewardsTimer;
    case Kind::UnlimitedPreGameRocket: return EconomyManager::kPreGameRocketInf;
    case Kind::UnlimitedPreGameBomb: return EconomyManager::kPreGameBoomInf;
    case Kind::UnlimitedPreGameColorClear: return EconomyManager::kPreGameClearInf;
    default: return nullptr;
  }
}

// Returns void, so callers can write "return Dropped(...)" and leave in one statement. The log
// line is the only trace of the lost amount.
void Dropped(int kind, int value, const std::string& why) {
  engine::Log::Warning(kLogTag, std::to_string(value) + " of reward kind " + std::to_string(kind) +
                       " dropped: " + why);
}

// The ledger is credited first and unconditionally; the menu part is display only. An extra, or a
// grant made where no menu exists, stops after the ledger. bypassAnimation skips just the flying
// coins, and the coin text is still refreshed.
void GrantCoins(EconomyManager& economy, int value, const RewardSinks::Credit& credit) {
  economy.SetCoins(value, 0, CurrencyUsed::Non, "", credit.placement, "", credit.subPlacement, 0);
  MenuManager* menu = MenuManager::Instance();
  if (credit.extra || !menu) return;
  if (!credit.bypassAnimation) menu->DoCoinAnimation(kMenuCoinCount, {}, {}, kMenuCoinDelay);
  menu->UpdateCoinText();
}

void GrantPaint(EconomyManager& economy, int value, const RewardSinks::Credit& credit) {
  RRenData* rooms = DataManager::Get<RRenData>();
  // The 5 is the number of the paint kind, passed only for the log text.
  if (!rooms) return Dropped(5, value, "no room record");
  // Bought paint goes to the main rooms and the themed room alike; the purchase reports itself.
  const bool bought = credit.placement == PlacementType::Shop;
  if (credit.extra) {
    rooms->Paint += value;  // a plain balance change, as the layer's extras are
  } else {
    rooms->AddPaint(value, bought);
  }
  // Saved before the display is touched, for extras and base amounts alike.
  rooms->Save();
  if (!credit.extra) {
    TopBar* bar = TopBar::Instance();
    // Shows the total from the record, not the amount granted, so the text is right whatever it
    // showed before.
    if (bar && bar->PaintNavText) bar->PaintNavText->SetText(std::to_string(rooms->Paint));
  }
  // Extras are passed on here too; only paint from the shop skips this call.
  if (!bought) economy.SetPaints(value, 0, CurrencyUsed::Non, "", credit.placement, "", credit.subPlacement, 0, 0);
}

}  // namespace

// A number outside the known kinds finds no key and so counts as not timed.
bool RewardSinks::IsTimed(int kind) { return TimedKey(static_cast<Kind>(kind)) != nullptr; }

// Takes the kind as a plain number. Each case leaves the method, so a case added without a return
// would run on into the next kind's credit.
void RewardSinks::Grant(int kind, int value, const Credit& credit) {
  EconomyManager* economy = EconomyManager::Instance();
  // Tested before the switch, so without the economy manager even kinds kept elsewhere, such as
  // tickets and piggy-bank coins, are dropped.
  if (!economy) return Dropped(kind, value, "no ledger");
  const std::string& sub = credit.subPlacement;
  const PlacementType p = credit.placement;
  switch (static_cast<Kind>(kind)) {
    case Kind::Coins: return GrantCoins(*economy, value, credit);
    case Kind::Bomb: return economy->SetBoom(value, 0, CurrencyUsed::Non, "", p, "", sub);
    case Kind::Rocket: return economy->SetRocket(value, 0, CurrencyUsed::Non, "", p, "", sub);
    case Kind::Shuffle: return economy->SetShuffle(value, 0, CurrencyUsed::Non, "", p, "", sub);
    case Kind::ExperiencePoints:
      // Comes before the manager is looked up, so an extra is skipped silently and logs no drop.
      if (credit.extra) return;
      if (LeaguesManager* leagues = LeaguesManager::Instance()) return leagues->AddExperiencePoints(value, false);
      return Dropped(kind, value, "no leagues manager");
    case Kind::Paints: return GrantPaint(*economy, value, credit);
    case Kind::UnlimitedLives:
      // The time is credited for extras as well; only the button's refresh is left out for them.
      economy->SetInfinitLives(value);
      if (LivesButton* lives = LivesButton::Instance(); lives && !credit.extra) lives->UpdateStats();  // starts the unlimited countdown
      return;
    case Kind::SkipIts: {
      GameData* game = DataManager::Get<GameData>();
      if (!game) return Dropped(kind, value, "no game record");
      // The value may be negative when a ticket is spent: with 3 tickets and a value of -1 the
      // record holds 2 by the time TicketsSpent sees it. The save comes last, so it also covers
      // anything that call changes in the record.
      game->SkipIt += value;
      if (value < 0) AdsGameManager::TicketsSpent(*game);  // a ticket stood in for a video
      game->Save();  // the layer's extras too: a ticket shown is a ticket kept
      return;
    }
    case Kind::UnlimitedBombs: return economy->SetInfinitBoom(value);
    case Kind::UnlimitedRockets: return economy->SetInfinitRocket(value);
    case Kind::UnlimitedShuffles: return economy->SetInfinitShuffl(value);
    case Kind::PiggyBankCoins:
      // Calling an empty std::function throws, so the callback is tested first.
      if (piggyBank) return piggyBank(value);
      return Dropped(kind, value, "no piggy bank");
    case Kind::X2Reward:
      if (credit.extra) return;
      economy->SetX2Rewards(value);
      if (MenuManager* menu = MenuManager::Instance()) menu->UpdatePlayButton2xRewards();
      return;
    // Like the timed kinds, these hand over the value alone, so the placement in the credit does
    // not reach the economy manager.
    case Kind::PreGameRocket: return economy->AddPreGameRocket(value);
    case Kind::PreGameBomb: return economy->AddPreGameBoom(value);
    case Kind::PreGameColorClear: return economy->AddPreGameClearColor(value);
    case Kind::UnlimitedPreGameRocket: return economy->AddPreGameRocket_inf(value);
    case Kind::UnlimitedPreGameBomb: return economy->AddPreGameBoom_inf(value);
    case Kind::UnlimitedPreGameColorClear: return economy->AddPreGameClearColor_inf(value);
  }
  // Any other kind grants nothing.
}

// Meant for comparing a reading taken before a credit with one taken after. Two kinds join two
// numbers, so that a change in either shows: level 4 with 30 points reads "4/30", and 120 paint
// with 40 themed paint reads "120/40".
std::string RewardSinks::Balance(int kind) {
  const Kind k = static_cast<Kind>(kind);
  // Timed kinds are answered from the preferences and never reach the records below.
  if (const char* key = TimedKey(k)) return engine::Prefs::GetString(key);
  const EconomyData* economy = DataManager::Get<EconomyData>();
  const GameData* game = DataManager::Get<GameData>();
  // Reads one field through a member pointer. A missing record gives "", which stays distinct from
  // "0", a balance that was read and is zero.
  auto number = [](const auto* record, auto field) { return record ? std::to_string(record->*field) : ""; };
  switch (k) {
    case Kind::Coins: return number(economy, &EconomyData::Coins);
    case Kind::Bomb: return number(economy, &EconomyData::Boom);
    case Kind::Rocket: return number(economy, &EconomyData::Rocket);
    case Kind::Shuffle: return number(economy, &EconomyData::Shuffle);
    case Kind::PreGameRocket: return number(economy, &EconomyData::PreGameRocket);
    case Kind::PreGameBomb: return number(economy, &EconomyData::preGameBoom);
    case Kind::PreGameColorClear: return number(economy, &EconomyData::preGameClearColor);
    case Kind::SkipIts: return number(game, &GameData::SkipIt);
    case Kind::PiggyBankCoins: return number(game, &GameData::PiggyBankCoins);
    case Kind::ExperiencePoints: {
      const PlayerData* player = DataManager::Get<PlayerData>();
      return player ? std::to_string(player->ExperienceLevel) + "/" + std::to_string(player->ExperiencePoints) : "";
    }
    case Kind::Paints: {
      const RRenData* rooms = DataManager::Get<RRenData>();
      return rooms ? std::to_string(rooms->Paint) + "/" + std::to_string(rooms->ThemedPaint_2) : "";
    }
    default: return "";
  }
}

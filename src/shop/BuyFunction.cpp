/*
 * Sends store purchases to the shop manager, trades coins for boosters where store purchases are
 * off, and keeps the special offer's window moving. Enabling the component either swaps the rows
 * or schedules InitValues, which restores the stored window, advances it if overdue and starts a
 * check every second. The window number and its end are kept in preferences, so a later visit can
 * pick up the cycle; disabling cancels both tasks.
 */
#include "shop/BuyFunction.h"

#include <charconv>

#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "level/GameMenuManager.h"
#include "menu/MenuManager.h"
#include "shop/ShopManagement.h"
#include "shop/ShopManager.h"
#include "shop/SpecialOffersManager.h"

namespace {
constexpr engine::LogTag kLogTag{"Shop"};
}  // namespace

using engine::Prefs;

void BuyFunction::OnEnable() {
  if (Nimbrel::IsIAPEnabled()) {
    engine::Scheduler::After(0.1, [this] { InitValues(); }, this, {.name = "InitValues"});
    return;
  }
  for (auto& go : removeChina) {
    if (go) go->SetActive(false);
  }
  for (auto& go : shopChina) {
    if (go) go->SetActive(true);
  }
}

void BuyFunction::BuyItem(const std::string& productId) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Error(kLogTag, "no shop manager; " + productId + " not bought");
    return;
  }
  shop->PurchaseDialogFunnelEvent(productId);
  shop->TrackShopBuyButtonPressedEvent(productId);
  shop->Purchase(productId);
}

void BuyFunction::BuyPack(const Pack& pack) {
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy) {
    engine::Log::Error(kLogTag, "no coin ledger; the pack is not bought");
    return;
  }
  // A balance equal to the price is enough: 500 coins buy the first pack and leave 0. A smaller
  // one changes nothing and shows a message in the menu or, failing that, in the level.
  if (economy->GetCoins() < pack.price) {
    const std::string text = Localization::GetTranslation("Need_coins");
    if (MenuManager* menu = MenuManager::Instance()) {
      menu->AddLabelRed(text);
    } else if (GameMenuManager* level = GameMenuManager::Instance()) {
      level->AddLabelError(text);
    }
    return;
  }
  {
    EconomyManager::SaveBatch batch;  // the coins and the boosters in one write
    economy->SetCoins(-pack.price, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China", 0);
    economy->SetBoom(pack.boosters, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China");
    economy->SetRocket(pack.boosters, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China");
    economy->SetShuffle(pack.boosters, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China");
  }
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateCoinText();
  if (confity) confity->SetActive(true);
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);  // only when the setting is on
}

// --- the special offer's windows ---

void BuyFunction::OnDisable() {
  // The names must match those given when the tasks were scheduled, or the tasks would keep
  // running.
  engine::Scheduler::CancelNamed(this, "InitValues");
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
}

int BuyFunction::NextOffer(int current, engine::TimeSpan remaining) {
  // An end 14 hours past moves window 1 straight to 2, since the rest window 4 would be over too;
  // 5 hours past gives 4. From a rest window both tables lead to the same offer.
  if (remaining.Hours() <= -13) {
    switch (current) {
      case 1: case 4: return 2;
      case 2: case 5: return 3;
      default: return 1;
    }
  }
  switch (current) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 6;
    case 4: return 2;
    case 5: return 3;
    default: return 1;
  }
}

void BuyFunction::SaveCurrentTime() {
  // The new window runs from now, not from the old end, so a late visit still gets a full twelve
  // hours.
  const engine::DateTime end = engine::DeviceClock::Now().AddMinutes(kWindowMinutes);
  Prefs::SetString(kTimerOfferString, std::to_string(end.Ticks()));
}

bool BuyFunction::WindowEnd(engine::DateTime* end) {
  const std::string text = Prefs::GetString(kTimerOfferString);
  int64_t ticks = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be a number; empty text or trailing characters fail and leave the caller's
  // date untouched, which GetTimeDef relies on.
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  *end = engine::DateTime(ticks, engine::DeviceClock::Now().Kind());
  return true;
}

void BuyFunction::GetTimeDef() {
  currentDate = engine::DeviceClock::Now();
  engine::DateTime end = currentDate;
  if (!WindowEnd(&end)) {
    // Unreadable: the window is taken as just over, so the cycle goes on from here.
    engine::Log::Warning(kLogTag, "\"" + std::string(kTimerOfferString) + "\" holds no date (\"" +
                         Prefs::GetString(kTimerOfferString) + "\")");
  }
  const engine::TimeSpan remaining = end - currentDate;
  if (remaining.TotalSeconds() > 0) return;
  currentOffer = NextOffer(currentOffer, remaining);
  SaveCurrentTime();
}

void BuyFunction::InitValues() {
  const int firstLunch = Prefs::GetInt(MenuManager::kFirstLunch, 0);
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int level = game ? game->Level : 0;
  currentOffer = Prefs::GetInt(kOfferNumber, 0);
  if (currentOffer == 0) {
    SaveCurrentTime();
    currentOffer = 1;
  }
  // A stored number outside the cycle (edited preferences) starts it again.
  if (currentOffer < 1 || currentOffer > 6) currentOffer = 1;
  // Runs before the number is stored and tested, so an overdue window is not offered.
  GetTimeDef();
  Prefs::SetInt(kOfferNumber, currentOffer);
  // Levels 12, 18, 24 and so on qualify; 11 passes the first test but is no multiple of 6.
  if (level + 1 >= kOfferStartLevel && (level + 1) % kOfferLevelStep == 0 && IsOfferWindow(currentOffer) &&
      !isGameScene) {
    if (shopInd) shopInd->SetActive(true);
    if (firstLunch == 1) {
      ShopManagement* screen = ShopManagement::Instance();
      SpecialOffersManager* offers = SpecialOffersManager::Instance();
      if (screen && offers && !screen->bundlePopups.empty()) {
        // The tier counts from 1 and the list from 0; with three popups, tier 0 gives index 0 and
        // tier 5 gives index 2.
        int index = screen->playerBuyingTier - 1;
        const int last = static_cast<int>(screen->bundlePopups.size()) - 1;
        index = index < 0 ? 0 : (index > last ? last : index);
        offers->ShowOffer(screen->bundlePopups[static_cast<size_t>(index)]);
      }
    }
  }
  UpdateTimer();
  engine::Scheduler::After(1.0, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .repeatEvery = 1.0});
}

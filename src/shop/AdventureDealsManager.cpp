/*
 * Combines the weekend dates, the test configuration and stored preferences into one decision per
 * load: whether the deal's button shows, with which theme and at which tier. Awake decides first
 * and then claims purchases the shop kept. A purchase enters through GrantDeal, which maps the
 * product to a tier; GiveGoods credits it, marks the weekend as bought and switches the deal off.
 * UpdateDeals turns the decision into what the menu shows, and the preferences carry tier, theme
 * and purchase flag to the next load.
 */
#include "shop/AdventureDealsManager.h"

#include <algorithm>
#include <random>

#include "data/EconomyManager.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Prefs.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "shop/AdventureDealsItem.h"
#include "shop/AdventureDealsUtils.h"
#include "shop/AdventureDealsWidgets.h"
#include "shop/ShopManager.h"

namespace {
constexpr engine::LogTag kLogTag{"Deals"};
}  // namespace

using engine::Prefs;

namespace {

// Counts cleared levels, so callers add 1 for the level number; without game data the player
// counts as being on level 1.
int Level() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

// Tiers index the five-entry tables, so a raise from 4 stays at 4 and a drop from 0 stays at 0.
int ClampTier(int t) { return std::clamp(t, 0, AdventureDealsUtils::kTopTier); }

}  // namespace

void AdventureDealsManager::Awake() {
  DecideState();
  ClaimKeptDeals();
}

bool AdventureDealsManager::PreGameFeatureOn() {
  return ABTestManager::GlobalConfig2.PreBoostersv2 &&
         Level() + 1 >= ABTestManager::GlobalConfig2.PreGameBoostersStartLevel;
}

bool AdventureDealsManager::GetIsActive() const {
  TimeManager* time = TimeManager::Instance();
  if (!time) return false;
  // Refreshed first so that the test uses current dates; the half day of padding moves the start
  // from Saturday 00:00 to Friday 12:00.
  time->RefreshWeekendDates();
  return time->IsWeekend(kPaddingDays, kPaddingDays);
}

std::string AdventureDealsManager::GetTimerString() const {
  TimeManager* time = TimeManager::Instance();
  return time ? TimerUtils::GetTimerString(time->GetTimeToWeekendEnd(kPaddingDays)) : std::string();
}

void AdventureDealsManager::DecideState() {
  if (Prefs::GetInt(kFirstAdventureDealsPurchased, 0) == 0) {
    Prefs::SetInt(kFirstAdventureDealsPurchased, 1);
    // -1 means no theme is drawn yet; UpdateDeals replaces it with a random one when the deal is
    // first on, and later loads reuse that.
    Prefs::SetInt(kCurrentTheme, -1);
  }
  DealOn = false;
  if (!ABTestManager::AdventureDealsConfig.AdventureDeals ||
      Level() + 1 < ABTestManager::AdventureDealsConfig.AdventureDealsStartLevel) {
    return;
  }
  if (GetIsActive()) {
    if (Prefs::GetInt(kPurchased, 0) != 1) {
      // 0 marks a shown weekend as unsettled, so the first load after it takes the branch below
      // once.
      Prefs::SetInt(kStopUnActive, 0);
      DealOn = true;
    }
  } else if (Prefs::GetInt(kStopUnActive, 0) == 0) {
    // The first visit after a weekend in which the deal was shown.
    Prefs::SetInt(kStopUnActive, 1);
    // An unbought weekend costs a tier, while a bought one keeps the raise from GiveGoods: tier 2
    // bought stays at 3 here, tier 3 passed up drops to 2. The flag must be read before the next
    // line clears it.
    if (Prefs::GetInt(kPurchased, 0) != 1) Prefs::SetInt(kPurchasedType, ClampTier(Prefs::GetInt(kPurchasedType, 0) - 1));
    Prefs::SetInt(kPurchased, 0);
  }
  UpdateDeals();
}

void AdventureDealsManager::UpdateDeals() {
  if (DealOn) {
    if (Prefs::GetInt(kCurrentTheme, 0) == -1) {
      std::uniform_int_distribution<int> pick(0, AdventureDealsUtils::kThemeCount - 1);
      std::random_device device;
      Prefs::SetInt(kCurrentTheme, pick(device));
    }
    currentTheme = std::clamp(Prefs::GetInt(kCurrentTheme, 0), 0, AdventureDealsUtils::kThemeCount - 1);
    currentTiered = ClampTier(Prefs::GetInt(kPurchasedType, 0));
  }
  if (MenuScene && Widgets) Widgets->SetActive(DealOn);
}

AdventureDealsManager* AdventureDealsManager::Build(engine::GameObject* canvas, engine::GameObject* hud) {
  engine::GameObject* holder = engine::GameObject::Create("AdventureDeals", canvas);
  // Held inactive so that Awake waits until the button and the panel's name are set; UpdateDeals
  // would otherwise find no button to show.
  holder->SetActive(false);
  auto* deals = holder->AddComponent<AdventureDealsManager>();
  deals->Widgets = AdventureDealsWidgets::Build(hud)->gameObject();
  engine::Objects::RegisterTemplate(kPopupDeal, AdventureDealsItem::Build);
  deals->popupDeal = kPopupDeal;
  holder->SetActive(true);
  return deals;
}

engine::GameObject* AdventureDealsManager::OpenPopupDeal() {
  MenuManager* menu = MenuManager::Instance();
  if (!menu || !engine::Objects::HasTemplate(popupDeal)) {
    engine::Log::Warning(kLogTag, "no menu or no deal panel \"" + popupDeal + "\" to open");
    return nullptr;
  }
  engine::GameObject* panel = engine::Objects::Instantiate(popupDeal, menu->gameObject());
  if (panel) panel->SetActive(true);
  return panel;
}

// The tier is used as an index unchecked, so it must be 0 to 4, as TierOf returns. Tier 3 gives
// 4500 coins, 360 minutes of lives and 180 of each timed booster.
void AdventureDealsManager::GiveGoods(int tier) {
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy) {
    engine::Log::Error(kLogTag, "no coin ledger; the goods of tier " + std::to_string(tier) + " are not given");
    return;
  }
  const size_t t = static_cast<size_t>(tier);
  const std::string& id = AdventureDealsUtils::BundleIDs[t];
  economy->SetCoins(AdventureDealsUtils::BundleCoins[t], 0, CurrencyUsed::iap, Nimbrel::GetLocalizedProductPrice(id),
                    PlacementType::Shop, "", "", 0);
  if (MenuManager* menu = MenuScene ? MenuManager::Instance() : nullptr) {
    engine::Ref<MenuManager> m = menu;
    // Only the animation waits; the coins are already credited. The reference is checked again
    // because the menu may be gone by then.
    engine::Scheduler::After(kCoinFlightDelay, [m] {
      if (m) m->DoCoinAnimation(kFlyingCoins, {0, 0, 0}, {0, 0, 0}, 0);
    }, menu);
  }
  economy->SetInfinitLives(AdventureDealsUtils::BundleLives[t]);
  economy->SetInfinitBoom(AdventureDealsUtils::BundleBoosters[t]);
  economy->SetInfinitRocket(AdventureDealsUtils::BundleBoosters[t]);
  economy->SetInfinitShuffl(AdventureDealsUtils::BundleBoosters[t]);
  if (!PreGameFeatureOn()) {
    economy->AddPreGameRocket(AdventureDealsUtils::BundleRocket[t]);
  } else {
    const int n = AdventureDealsUtils::BundlePreBoosters[t];
    switch (AdventureDealsUtils::PreGameKindOf(tier)) {
      case AdventureDealsUtils::PreGameKind::Rocket: economy->AddPreGameRocket(n); break;
      case AdventureDealsUtils::PreGameKind::ColorClear: economy->AddPreGameClearColor(n); break;
      case AdventureDealsUtils::PreGameKind::Bomb: economy->AddPreGameBoom(n); break;
    }
  }
  Prefs::SetInt(kPurchased, 1);
  // The raise starts from the stored tier, not the one bought: a purchase of tier 1 while 3 is
  // stored leads to 4.
  Prefs::SetInt(kPurchasedType, ClampTier(Prefs::GetInt(kPurchasedType, 0) + 1));
  DealOn = false;
  UpdateDeals();
  if (LivesButton* lives = LivesButton::Instance()) lives->UpdateInfiLives();
}

bool AdventureDealsManager::GrantDeal(const std::string& productId, bool restore) {
  std::optional<int> tier = AdventureDealsUtils::TierOf(productId);
  if (!tier) {
    engine::Log::Warning(kLogTag, productId + " is not an adventure deal; nothing given");
    return false;
  }
  if (restore) {
    // A restored consumable was given when it was bought.
    engine::Log::Info(kLogTag, productId + " restored; given before, nothing given again");
    return false;
  }
  GiveGoods(*tier);
  return true;
}

int AdventureDealsManager::ClaimKeptDeals() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return 0;
  // The first function picks the kept purchases that are deals and the second gives them; restore
  // is false because their goods are still owed.
  return shop->ClaimKeptPurchases(
      [](const Game::Scripts::Data::PendingPurchase& p) { return AdventureDealsUtils::TierOf(p.ProductId).has_value(); },
      [this](const Game::Scripts::Data::PendingPurchase& p) { GrantDeal(p.ProductId, false); });
}

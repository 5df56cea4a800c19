#include "shop/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/Nimbrel.h"
#include "core/QuorlanAnalyticsProvider.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "menu/MenuManager.h"
#include "level/LevelPass.h"
#include "shop/PiggyBankIndicatorManager.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopManagement.h"

namespace {
constexpr engine::LogTag kLogTag{"Shop"};
}  // namespace

using Game::Scripts::Data::EconomyData;
using Game::Scripts::Data::PendingPurchase;
using engine::Prefs;
using Grant = ShopProductTable::Grant;

namespace {

using Provider = Nimbrel::AnalyticsProvider;
constexpr const char* kFunnel = "Shop_Funnel";
constexpr double kCoinFlightDelay = 0.5;
constexpr int kFlyingCoins = 10;

EconomyData* Ledger() { return DataManager::Get<EconomyData>(); }

int CurrentLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

// The key under which a completion is credited: a restore is the purchase it restores.
std::string CreditKey(const ProductReceivedInfo& product, const PurchaseValidation& validation, bool restore) {
  if (restore && !validation.originalTransactionId.empty()) return "restore:" + validation.originalTransactionId;
  return product.TransactionID;
}

}  // namespace

void ShopManager::Start() {
  engine::Objects::DontDestroyOnLoad(gameObject());
  Nimbrel::RegisterPurchaseDelegate(this);
  registered_ = true;
  LevelPass::AddShownHook("PiggyBank", &PiggyBankIndicatorManager::HangOn);
}

void ShopManager::OnDestroy() {
  if (registered_) {
    Nimbrel::RegisterPurchaseDelegate(nullptr);
    LevelPass::RemoveShownHook("PiggyBank");
  }
  registered_ = false;
  SingletonMB<ShopManager>::OnDestroy();
}

void ShopManager::Update() {
  if (waiting_.empty() || !Ledger()) return;
  auto ready = std::move(waiting_);
  waiting_.clear();
  for (auto& [product, validation] : ready) Complete(product, validation);
}

// --- purchases ---

void ShopManager::Purchase(const std::string& productId, PurchaseCallback onComplete) {
  // The registered sale step goes with this purchase only (and only when it sells a sale item).
  engine::Callback<> saleStep = std::exchange(SalePurchaseOnComplete, {});
  // Steps whose owners are gone can never run: they are not kept.
  std::erase_if(callbacks_, [](const auto& entry) { return !entry.second.IsAlive(); });
  std::erase_if(saleSteps_, [](const auto& entry) { return !entry.second.IsAlive(); });
  if (Nimbrel::GetLocalizedProductPrice(productId).empty()) {
    // No price: the store is not reachable.
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowNoInternet();
  } else {
    ShowLoading(true);
    callbacks_[productId] = std::move(onComplete);
    if (ShopProductTable::Find(productId).grant == Grant::Sale) saleSteps_[productId] = std::move(saleStep);
    Nimbrel::Purchase(productId);
  }
  if (Prefs::GetInt(kPlayerBuyingLevel, 0) == 0) Prefs::SetInt(kPlayerBuyingLevel, 1);
}

void ShopManager::RestorePurchases() { Nimbrel::RestorePurchases(); }

void ShopManager::StopLoading() { ShowLoading(false); }

void ShopManager::ShowLoading(bool shown) {
  if (!shopLoading) return;
  if (shown) shopLoading->transform().SetAsLastSibling();  // over the pop-up the purchase came from
  shopLoading->SetActive(shown);
}

void ShopManager::OnPurchaseFailure(QuorlanPurchaseFailureReason reason, const ProductReceivedInfo& product) {
  StopLoading();
  // A failed or cancelled purchase runs nothing, now or on a later completion of the product.
  callbacks_.erase(product.ProductId);
  saleSteps_.erase(product.ProductId);
  engine::Log::Info(kLogTag, "purchase of " + product.ProductId + " failed (reason " +
                    std::to_string(static_cast<int>(reason)) + ")");
  if (reason == QuorlanPurchaseFailureReason::Unknown) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowNoInternet();
  }
}

void ShopManager::OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) {
  if (!Ledger()) {
    // Too early in the start-up: credited once the records are loaded.
    engine::Log::Info(kLogTag, product.ProductId + " completed before the records were loaded; it waits");
    waiting_.emplace_back(product, validation);
    return;
  }
  Complete(product, validation);
}

void ShopManager::Complete(const ProductReceivedInfo& product, const PurchaseValidation& validation) {
  const std::string& id = product.ProductId;
  EconomyData* ledger = Ledger();
  const bool restore = validation.isRestorationPurchase.value_or(false);
  const std::string key = CreditKey(product, validation, restore);
  // A restore of a purchase this device credited itself, or a completion delivered again.
  if (ledger->IsCredited(key) || (restore && ledger->IsCredited(validation.originalTransactionId))) {
    engine::Log::Info(kLogTag, id + " (" + key + ") was credited before; only acknowledged");
    if (!product.TransactionID.empty()) Nimbrel::FinishTransaction(product.TransactionID);
    StopLoading();
    return;
  }
  if (key.empty()) engine::Log::Warning(kLogTag, id + " completed without a transaction id");

  // 1-3
  iapLocalCurrency = product.LocalizedPriceInfo.empty() ? Nimbrel::GetLocalizedProductPrice(id)
                                                        : product.LocalizedPriceInfo;
  const engine::DateTime now = engine::DeviceClock::Now();
  if (ShopManagement* screen = ShopManagement::Instance()) {
    Nimbrel::TrackCustomEvent("iap_context", {{"store_configuration", screen->playerBuyingTier},
                                              {"store_expanded", screen->store_expanded},
                                              {"package", id},
                                              {"price", iapLocalCurrency}});
  }
  // ("SavePurchaseTime" := now is one of the noted entries below.)
  // 4-5
  const int count = PurchaseCount();
  const int tierBefore = BuyingTier();
  if (!restore) {
    if (TrackingManager* tracking = TrackingManager::Instance()) tracking->AddIAPShare(id);
  }

  // 6: the goods, the credit mark and the note of everything else the purchase changes, one write.
  const ShopProductTable::Product p = ShopProductTable::Find(id);
  std::vector<GrantJournal::Line> lines;
  std::vector<GrantJournal::Mark> marks;
  NoteEffects(p, restore, count, tierBefore, now, &lines, &marks);
  auto callback = callbacks_.find(id);
  const bool callbackAlive = callback != callbacks_.end() && callback->second.IsAlive();
  bool piggyBroken = false;
  int effects = 0;
  {
    EconomyManager::SaveBatch batch;
    // Marked first: a grant that saves its own journal on the way (a sale item) saves the mark
    // with it, so a store that delivers the purchase again after a crash is only acknowledged.
    ledger->MarkCredited(key);
    effects = GrantJournal::Note(lines, marks);
    GrantGoods(p, product, restore, callbackAlive, &piggyBroken);
  }
  if (GrantJournal::onStepSaved) GrantJournal::onStepSaved();
  if (PiggyBankManager* piggy = PiggyBankManager::Instance(); piggy && piggyBroken) {
    if (piggy->ClaimKeptBreaks() > 0) {
      piggy->ToggleProgressPanel(false);
      piggy->ToggleBreakPanel(true);
    }
  }
  // 7, 10, 11: the count and tier (and the other preference entries), the paint and the
  // pre-game minutes, each credit saved as the journal does.
  GrantJournal::CreditAll(effects, true);
  GrantJournal::Close(effects);
  if (!restore && ABTestManager::RRenConfigs.RRen) FlyPaint(p.paint);
  // 8
  HandBackToLevel();
  // 9
  if (ElevatixManager* liveOps = ElevatixManager::Instance()) {
    if (restore) {
      liveOps->TrackProductRestore(id);
    } else {
      liveOps->TrackCustomPurchase(id);
    }
  }
  // 12: the buyer's own step, for its own product only.
  if (callbackAlive) {
    PurchaseCallback hand = callback->second;
    callbacks_.erase(callback);
    hand.Invoke(product, validation);
    if (p.grant == Grant::Caller) {
      // The buyer has given its goods: its pending grant is done.
      ClaimKeptPurchases([&](const PendingPurchase& e) { return e.TransactionId == product.TransactionID; },
                         [](const PendingPurchase&) {});
    }
  } else if (callback != callbacks_.end()) {
    callbacks_.erase(callback);
  }
  // 13-14
  SendAdjustEventBasedOnPrice(id);
  StopLoading();
  if (!product.TransactionID.empty()) Nimbrel::FinishTransaction(product.TransactionID);
}

void ShopManager::KeepPending(const ProductReceivedInfo& product) {
  EconomyData* ledger = Ledger();
  ledger->PendingPurchases.push_back({product.ProductId, product.TransactionID});
  engine::Log::Info(kLogTag, "the grant of " + product.ProductId + " is kept until its feature can give it");
}

void ShopManager::GrantGoods(const ShopProductTable::Product& p, const ProductReceivedInfo& product, bool restore,
                             bool callbackAlive, bool* piggyBroken) {
  switch (p.grant) {
    case Grant::Nothing:
      return;
    case Grant::Bundle: {
      if (restore) return;
      const int coins = p.coins ? ShopProductTable::ConfiguredCoins(product.ProductId).value_or(0) : 0;
      GetPrices(coins, p.boosters, p.boosters, p.boosters);
      AddCoins(coins);
      AddBoom(p.boosters);
      AddRocket(p.boosters);
      AddShuffle(p.boosters);
      return;  // the first purchase level and the unlimited lives are in the noted entries
    }
    case Grant::PiggyBank:
      if (restore) return;
      GetPrices(1000, 0, 0, 0);
      // Kept in this write; the bank pays it out in its own saved steps (now, or at the next menu).
      KeepPending(product);
      *piggyBroken = true;
      return;
    case Grant::Wheel:
      // The daily wheel keeps the spin until it can be played.
      KeepPending(product);
      return;
    case Grant::Collectors: {
      Prefs::SetInt(kDeradovuviZirePurchased, 1);
      // The coins and the rocket are given here, in the purchase's own write, whether or not the
      // offer that sold them is still there; the offer's step adds only its moves.
      if (!restore) {
        if (EconomyManager* economy = EconomyManager::Instance()) {
          economy->SetCoinsNoTrack(kCollectorsLuckCoins);
          economy->SetRocketNoTracking(kCollectorsLuckRockets);
        } else {
          engine::Log::Error(kLogTag, "no ledger; the collectors' luck coins and rocket are not credited");
        }
      }
      engine::Callback<> moves = std::exchange(PassPurchaseOnComplete, {});
      if (!restore) moves.Invoke();
      TrackDeradovuviZirePurchasedEvent();
      return;
    }
    case Grant::Sale: {
      // A restore hands back a purchase already given: its chain item is not credited again.
      if (restore) return;
      auto step = saleSteps_.find(product.ProductId);
      engine::Callback<> take = step != saleSteps_.end() ? step->second : engine::Callback<>{};
      if (step != saleSteps_.end()) saleSteps_.erase(step);
      // Without a living sale item the chain gives it at the next menu.
      if (!take.Invoke()) KeepPending(product);
      return;
    }
    case Grant::Caller:
      // Kept until the buyer has given it (below), or for the buyer's next visit.
      if (!callbackAlive && restore) return;
      KeepPending(product);
      return;
  }
}

void ShopManager::NoteEffects(const ShopProductTable::Product& p, bool restore, int count, int tierBefore,
                              const engine::DateTime& now, std::vector<GrantJournal::Line>* lines,
                              std::vector<GrantJournal::Mark>* marks) const {
  using J = GrantJournal;
  using Kind = CollectionRewardItem::CollectionRewardType;
  marks->push_back(J::TextMark(kSavePurchaseTime, engine::PrefDate::ToText(now)));
  // 7: a restore whose goods are skipped counts as a product the table does not know (+1, tier
  // 0), so it raises the count by one and makes a first completion tier 1. The tier never drops.
  const bool goodsSkipped = restore && !p.grantedOnRestore && p.grant != Grant::Nothing;
  const bool plusOne = goodsSkipped || p.count == ShopProductTable::Count::PlusOne;
  const int tier = goodsSkipped ? 0 : p.tier;
  marks->push_back(J::IntMark(kPlayerPassDefult, plusOne ? count + 1 : 3));
  if (plusOne && count == 0) {
    marks->push_back(J::IntMark(kPlayerBuyingTier, 1));
  } else if (tierBefore < tier) {
    marks->push_back(J::IntMark(kPlayerBuyingTier, tier));
  }
  if (p.grant == Grant::Collectors) marks->push_back(J::IntMark(kDeradovuviZirePurchased, 1));
  if (restore) return;
  if (p.grant == Grant::Bundle && p.firstPurchaseLevel) marks->push_back(J::IntMark(kPlayerBuyingLevel, p.firstPurchaseLevel));
  if (p.grant == Grant::Bundle && p.unlimitedLives) {
    // Replaces any end date: it does not add to the time still left. The period's start goes with
    // its end, so that a clock set back before the purchase gives nothing more.
    marks->push_back(J::TextMark(EconomyManager::kInfinitLives, engine::PrefDate::ToText(now.AddHours(24))));
    marks->push_back(J::TextMark(EconomyManager::StartKey(EconomyManager::kInfinitLives), engine::PrefDate::ToText(now)));
  }
  auto add = [lines](Kind kind, int value) {
    GrantJournal::Line line = J::BaseLine(static_cast<int>(kind), value);
    line.Placement = static_cast<int>(PlacementType::Shop);
    lines->push_back(line);
  };
  // 10: the paint (never scaled by the shop's multiplier).
  if (ABTestManager::RRenConfigs.RRen && p.paint > 0) add(Kind::Paints, p.paint);
  // 11: the pre-game minutes, each extending the time still left.
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int minutes = p.preGameMinutes;
  if (minutes > 0 && game && ABTestManager::GlobalConfig2.PreBoostersv2 &&
      game->Level >= ABTestManager::GlobalConfig2.PreGameBoostersStartLevel) {
    add(Kind::UnlimitedPreGameBomb, minutes);
    add(Kind::UnlimitedPreGameColorClear, minutes);
    add(Kind::UnlimitedPreGameRocket, minutes);
  }
}

void ShopManager::HandBackToLevel() {
  if (!GameStateManager::Instance()) return;
  GameMenuManager* menus = GameMenuManager::Instance();
  if (menus) menus->HideShop();
  if (menus && menus->shop_OnExtra) {
    menus->shop_OnExtra = false;
    engine::Callback<> resume = std::move(LookForExtraMove);
    LookForExtraMove = {};
    if (!resume.Invoke()) engine::Log::Warning(kLogTag, "the shop was opened by a continue that is gone");
  }
  // Otherwise the booster bar reads its stocks from the ledger when it next draws them.
}

int ShopManager::ClaimKeptPurchases(const std::function<bool(const PendingPurchase&)>& which,
                                    const std::function<void(const PendingPurchase&)>& grant) {
  EconomyData* ledger = Ledger();
  if (!ledger) return 0;
  std::vector<PendingPurchase> claimed;
  for (const PendingPurchase& p : ledger->PendingPurchases) {
    if (which(p)) claimed.push_back(p);
  }
  if (claimed.empty()) return 0;
  {
    EconomyManager::SaveBatch batch;
    for (const PendingPurchase& p : claimed) {
      grant(p);
      std::erase(ledger->PendingPurchases, p);
      ledger->MarkCredited(EconomyData::ClaimedId(p.TransactionId));
      engine::Log::Info(kLogTag, "the kept grant of " + p.ProductId + " was given");
    }
  }
  if (GrantJournal::onStepSaved) GrantJournal::onStepSaved();
  return static_cast<int>(claimed.size());
}

void ShopManager::KeepPurchase(const PendingPurchase& kept) {
  EconomyData* ledger = Ledger();
  if (!ledger) {
    engine::Log::Error(kLogTag, "no ledger; the kept grant of " + kept.ProductId + " is not saved");
    return;
  }
  auto same = [&kept](const PendingPurchase& p) { return p.TransactionId == kept.TransactionId; };
  auto found = std::find_if(ledger->PendingPurchases.begin(), ledger->PendingPurchases.end(), same);
  if (found == ledger->PendingPurchases.end()) {
    ledger->PendingPurchases.push_back(kept);
  } else {
    *found = kept;
  }
  ledger->Save();
  if (GrantJournal::onStepSaved) GrantJournal::onStepSaved();
}

std::vector<PendingPurchase> ShopManager::KeptPurchases() {
  EconomyData* ledger = Ledger();
  return ledger ? ledger->PendingPurchases : std::vector<PendingPurchase>{};
}

// --- grant steps ---

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
size_t Digits(const std::string& text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end;
}

// Where the first number of the form [+-]?([0-9]*[.,])?[0-9]+ starts and ends (npos: none).
std::pair<size_t, size_t> FirstNumber(const std::string& text) {
  for (size_t start = 0; start < text.size(); ++start) {
    size_t at = start + ((text[start] == '+' || text[start] == '-') ? 1 : 0);
    const size_t whole = Digits(text, at);
    // With a separator: digits (maybe none), one '.' or ',', at least one digit.
    if (whole < text.size() && (text[whole] == '.' || text[whole] == ',')) {
      const size_t fraction = Digits(text, whole + 1);
      if (fraction > whole + 1) return {start, fraction};
    }
    if (whole > at) return {start, whole};
  }
  return {std::string::npos, std::string::npos};
}

}  // namespace

std::optional<float> ShopManager::ParsePrice(const std::string& text, std::string* currency) {
  const auto [begin, end] = FirstNumber(text);
  if (begin == std::string::npos) {
    if (currency) *currency = text;
    return std::nullopt;
  }
  const std::string found = text.substr(begin, end - begin);
  std::string number = found;
  std::replace(number.begin(), number.end(), ',', '.');
  float value = 0;
  try {
    value = std::stof(number);
  } catch (const std::exception&) {
    if (currency) *currency = text;
    return std::nullopt;
  }
  if (currency) {
    std::string rest = text;
    for (size_t at = rest.find(found); at != std::string::npos; at = rest.find(found)) rest.erase(at, found.size());
    *currency = rest;
  }
  return value;
}

void ShopManager::GetPrices(int coins, int boom, int rocket, int shuffle) {
  std::string currency;
  // Without a number the unit costs are 0: they only feed the reports.
  const float price = ParsePrice(iapLocalCurrency, &currency).value_or(0.f);
  iapLocalCurrency = currency;
  CostPerCoin = price / static_cast<float>(coins + 348);
  BombPrice = CostPerCoin * static_cast<float>(boom) * 50;
  RocketPrice = CostPerCoin * static_cast<float>(rocket) * 50;
  ShufflePrice = CostPerCoin * static_cast<float>(shuffle) * 16;
}

void ShopManager::AddCoins(int value) {
  EconomyManager* economy = EconomyManager::Instance();
  if (value <= 0) return;
  if (!economy) {
    engine::Log::Error(kLogTag, "no coin ledger; " + std::to_string(value) + " bought coins are not credited");
    return;
  }
  economy->SetCoins(value, CostPerCoin, CurrencyUsed::iap, iapLocalCurrency, PlacementType::Shop, "", "", 0);
  if (goldText) goldText->SetText(std::to_string(economy->GetCoins()));
  if (!GameStateManager::Instance()) {
    if (MenuManager* menu = MenuManager::Instance()) {
      engine::Ref<MenuManager> m = menu;
      engine::Scheduler::After(kCoinFlightDelay, [m] {
        if (m) m->DoCoinAnimation(kFlyingCoins, {0, 0, 0}, {0, 0, 0}, 0);
      }, menu);
    }
  }
}

void ShopManager::AddBoom(int value) {
  if (EconomyManager* e = EconomyManager::Instance(); e && value > 0) {
    e->SetBoom(value, BombPrice, CurrencyUsed::iap, iapLocalCurrency, PlacementType::Shop, "", "");
  }
}

void ShopManager::AddRocket(int value) {
  if (EconomyManager* e = EconomyManager::Instance(); e && value > 0) {
    e->SetRocket(value, RocketPrice, CurrencyUsed::iap, iapLocalCurrency, PlacementType::Shop, "", "");
  }
}

void ShopManager::AddShuffle(int value) {
  if (EconomyManager* e = EconomyManager::Instance(); e && value > 0) {
    e->SetShuffle(value, ShufflePrice, CurrencyUsed::iap, iapLocalCurrency, PlacementType::Shop, "", "");
  }
}

void ShopManager::FlyPaint(int paint) {
  MenuManager* menu = MenuManager::Instance();
  if (paint <= 0 || !menu || !menu->PaintNav) return;
  menu->CopyAndMove(menu->PaintNav->gameObject(), &menu->PaintNav->transform(), {});
}

void ShopManager::SendAdjustEventBasedOnPrice(const std::string& productId) {
  const int point = ShopProductTable::PricePoint(productId);
  auto token = priceTokens.find(point);
  if (!point || token == priceTokens.end() || token->second.empty()) return;
  // To the attribution provider only, without properties.
  Nimbrel::TrackCustomEvent(token->second, Nimbrel::Properties::object(), "", {Provider::Adjust});
}

// --- buying state ---

int ShopManager::BuyingLevel() { return Prefs::GetInt(kPlayerBuyingLevel, 0); }
int ShopManager::PurchaseCount() { return Prefs::GetInt(kPlayerPassDefult, 0); }
int ShopManager::BuyingTier() { return Prefs::GetInt(kPlayerBuyingTier, 0); }

engine::TimeSpan ShopManager::GetElapsedTime(const char* key) {
  if (!Prefs::HasKey(key)) return engine::TimeSpan::Zero;
  std::optional<engine::DateTime> date = engine::PrefDate::FromText(Prefs::GetString(key));
  if (!date) return engine::TimeSpan::Zero;
  return *date - engine::DeviceClock::Now();
}

int ShopManager::LastPuerchaseTime() {
  return -static_cast<int>(GetElapsedTime(kSavePurchaseTime).TotalDays());
}

int ShopManager::GetInfinitLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives() ? 1 : 0;
}

// --- analytics ---

void ShopManager::TrackShopOpenedEvent(bool popupShop) {
  ShopManagement* screen = ShopManagement::Instance();
  Nimbrel::TrackCustomEvent("shop_opened",
                            {{"shop_configuration", screen ? screen->playerBuyingTier : -1}, {"popup_shop", popupShop}},
                            "", {Provider::QuorlanAnalytics});
}

void ShopManager::ShopOpenedFunnelEvent(bool popupShop) {
  ShopOpeningTime = engine::DeviceClock::Now();
  Nimbrel::Properties context = Nimbrel::Properties::object();
  if (Prefs::GetInt(kIsShopFirstTimeOpened, 0) != 1) {
    Prefs::SetInt(kIsShopFirstTimeOpened, 1);
    const int level = CurrentLevel();
    const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
    const GlobalConfig& g = ABTestManager::GlobalConfig;
    const bool miniGame = level == g.MiniGameStart || (g.MiniGameSpacing > 0 && level % g.MiniGameSpacing == 0);
    context["first_open"] = level;
    context["level_definition_id"] = level < 100 || miniGame || !game ? Nimbrel::Properties(nullptr)
                                                                      : Nimbrel::Properties(game->DotsLevels + 2);
    context["popup_shop"] = popupShop;
  }
  QuorlanAnalyticsProvider::TrackQuorlanFunnel(kFunnel, "shop_open", 0, context);
}

void ShopManager::ShopClosedFunnelEvent(bool popupShop) {
  const double seconds = (engine::DeviceClock::Now() - ShopOpeningTime).TotalSeconds();
  QuorlanAnalyticsProvider::TrackQuorlanFunnel(kFunnel, "shop_close", 2,
                                               {{"shop_total_time", seconds}, {"popup_shop", popupShop}});
}

void ShopManager::TrackShopBuyButtonPressedEvent(const std::string& bundleId) {
  Nimbrel::TrackCustomEvent("shop_buy_button_pressed", {{"bundle_id", bundleId}}, "", {Provider::QuorlanAnalytics});
}

void ShopManager::PurchaseDialogFunnelEvent(const std::string& productId) {
  QuorlanAnalyticsProvider::TrackQuorlanFunnel(kFunnel, "shop_purchase_dialog", 1, {{"product_id", productId}});
}

void ShopManager::TrackDeradovuviZirePurchasedEvent() {
  Nimbrel::TrackCustomEvent("collectors_luck_purchased",
                            {{"level", CurrentLevel()},
                             {"collectors_pass_date", engine::PrefDate::ToText(CollectorsPassUtils::GetCurrentPassDates().start)}},
                            "", {Provider::QuorlanAnalytics});
}

#include "shop/AdventureDealsItem.h"

#include "core/Nimbrel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Text.h"
#include "shop/AdventureDealsManager.h"
#include "shop/AdventureDealsUtils.h"
#include "shop/ShopManager.h"

void AdventureDealsItem::Start() {
  AdventureDealsManager* deals = AdventureDealsManager::Instance();
  if (!deals || !deals->DealOn) {
    ExitDeal();
    return;
  }
  const size_t t = static_cast<size_t>(deals->currentTiered);
  auto set = [](engine::Ref<engine::Text>& text, std::string_view value) {
    if (text) text->SetText(std::string(value));
  };
  set(TimerText, deals->GetTimerString());
  set(OffText, AdventureDealsUtils::BundleOff[t]);
  set(CoinsText, std::to_string(AdventureDealsUtils::BundleCoins[t]));
  set(LiveText, AdventureDealsUtils::BundleLivesString[t]);
  set(BoomText, AdventureDealsUtils::BundleBoostersString[t]);
  set(RocketText, AdventureDealsUtils::BundleBoostersString[t]);
  set(ShuffleText, AdventureDealsUtils::BundleBoostersString[t]);
  set(BuyText, Nimbrel::GetLocalizedProductPrice(AdventureDealsUtils::BundleIDs[t]));
  const int pre = AdventureDealsManager::PreGameFeatureOn() ? AdventureDealsUtils::BundlePreBoosters[t]
                                                            : AdventureDealsUtils::BundleRocket[t];
  set(RocketText2, "x" + std::to_string(pre));
}

void AdventureDealsItem::BuyDeal() {
  AdventureDealsManager* deals = AdventureDealsManager::Instance();
  ShopManager* shop = ShopManager::Instance();
  if (!deals || !deals->DealOn || !shop) {
    ExitDeal();
    return;
  }
  shop->Purchase(AdventureDealsUtils::BundleIDs[static_cast<size_t>(deals->currentTiered)],
                 ShopManager::PurchaseCallback::Method(this, &AdventureDealsItem::OnPurchaseComplete));
}

void AdventureDealsItem::OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) {
  AdventureDealsManager* deals = AdventureDealsManager::Instance();
  ShopManager* shop = ShopManager::Instance();
  const bool restore = validation.isRestorationPurchase.value_or(false);
  if (deals && shop) {
    if (restore || !AdventureDealsUtils::TierOf(product.ProductId)) {
      deals->GrantDeal(product.ProductId, restore);  // logs why nothing is given
    } else {
      // The goods and the end of the shop's kept grant in one write: given once, crash or not.
      const int given = shop->ClaimKeptPurchases(
          [&](const Game::Scripts::Data::PendingPurchase& p) {
            return p.TransactionId == product.TransactionID && p.ProductId == product.ProductId;
          },
          [&](const Game::Scripts::Data::PendingPurchase& p) { deals->GrantDeal(p.ProductId, false); });
      if (given == 0) engine::Log::Warning("[Deals] " + product.ProductId + " has no grant waiting; nothing given");
    }
  }
  ExitDeal();
}

void AdventureDealsItem::ExitDeal() { engine::Objects::Destroy(gameObject()); }

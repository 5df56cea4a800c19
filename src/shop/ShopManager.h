#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IPurchaseDelegateWithInfo.h"
#include "core/SingletonMB.h"
#include "data/EconomyData.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "menu/GrantJournal.h"
#include "shop/ShopProductTable.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The one place that starts store purchases and the one receiver of their outcomes: it grants
// what each product gives, moves the buying tier, reports the purchase and hands control back
// to the level when the purchase came from the in-level shop. Lives from the first scene on.
//
// No purchase is credited twice and none is lost: the grant and the mark that its transaction
// was credited are saved in one write before the store is told the purchase is done, so a
// store that delivers it again (after a crash) is only acknowledged. The same write notes, as
// a grant journal entry, what the purchase changes elsewhere (preference entries, paint,
// pre-game minutes); a kill before those are saved is finished by the next menu. A grant whose feature is
// not there to give it (the piggy bank outside the menu, a buyer whose window closed) is kept
// in the records until the feature claims it.
class ShopManager : public SingletonMB<ShopManager>, public IPurchaseDelegateWithInfo {
 public:
  using PurchaseCallback = engine::Callback<const ProductReceivedInfo&, const PurchaseValidation&>;

  static constexpr const char* kPlayerBuyingLevel = "PlayerBuyingLevel";
  static constexpr const char* kPlayerPassDefult = "playerPassDefult";
  static constexpr const char* kPlayerBuyingTier = "playerBuyingTier";
  static constexpr const char* kSavePurchaseTime = "SavePurchaseTime";
  static constexpr const char* kDeradovuviZirePurchased = "DeradovuviZirePurchased";
  static constexpr const char* kIsShopFirstTimeOpened = "IsShopFirstTimeOpened";
  static constexpr int kMaxTier = 8;
  static constexpr int kCollectorsLuckCoins = 500;
  static constexpr int kCollectorsLuckRockets = 1;

  engine::Ref<engine::GameObject> shopLoading;  // the overlay shown while a purchase runs
  engine::Ref<engine::Text> goldText;           // the menu's coin label
  std::string iapLocalCurrency;
  float CostPerCoin = 0, BombPrice = 0, RocketPrice = 0, ShufflePrice = 0;
  // Registered by a sale item / the collectors-luck offer before they buy. The sale step is
  // taken by the next Purchase call: it then belongs to that product's purchase alone and is
  // dropped once it has run, or when the purchase fails or is cancelled.
  engine::Callback<> SalePurchaseOnComplete;
  engine::Callback<> PassPurchaseOnComplete;
  // The continue offer that opened the in-level shop for coins sets this; the next completion
  // in the level scene runs it once, after the grant, so the continue goes on.
  engine::Callback<> LookForExtraMove;
  engine::DateTime ShopOpeningTime;
  // Attribution event tokens of the price points 2, 5, 7 and 10 (settings).
  std::map<int, std::string> priceTokens{{2, "k2pt01"}, {5, "k5pt01"}, {7, "k7pt01"}, {10, "k10p01"}};

  // --- purchases ---
  // Starts a purchase; onComplete (may be empty; an owner-bound one dies with its owner) runs
  // after the grant of this product's completion, once; a failure or a cancel drops it.
  void Purchase(const std::string& productId, PurchaseCallback onComplete = {});
  void RestorePurchases();
  void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) override;
  void OnPurchaseFailure(QuorlanPurchaseFailureReason reason, const ProductReceivedInfo& product) override;
  void OnInitializeSuccess() {}
  void OnInitializeFailure() {}
  void StopLoading();

  // Grants kept for a feature that was not there: each matching one is handed to `grant` and
  // removed, all in one save with what `grant` changes in the ledger. Returns how many.
  static int ClaimKeptPurchases(const std::function<bool(const Game::Scripts::Data::PendingPurchase&)>& which,
                                const std::function<void(const Game::Scripts::Data::PendingPurchase&)>& grant);
  static std::vector<Game::Scripts::Data::PendingPurchase> KeptPurchases();
  // Keeps a grant (or replaces the one of its transaction) and saves the ledger.
  static void KeepPurchase(const Game::Scripts::Data::PendingPurchase& kept);

  // --- grant steps ---
  void GetPrices(int coins, int boom, int rocket, int shuffle);
  // The price number of a store price text ("1,99 €" -> 1.99) and the text without it.
  static std::optional<float> ParsePrice(const std::string& text, std::string* currency);
  void AddCoins(int value);
  void AddBoom(int value);
  void AddRocket(int value);
  void AddShuffle(int value);

  // --- buying state ---
  static int BuyingLevel();
  static int PurchaseCount();
  static int BuyingTier();
  // The date in `key` minus now; zero when missing.
  static engine::TimeSpan GetElapsedTime(const char* key);
  // Whole days since the last purchase; 0 without one.
  static int LastPuerchaseTime();
  static int GetInfinitLives();

  // --- analytics ---
  void TrackShopOpenedEvent(bool popupShop);
  void ShopOpenedFunnelEvent(bool popupShop);
  void ShopClosedFunnelEvent(bool popupShop);
  void TrackShopBuyButtonPressedEvent(const std::string& bundleId);
  void PurchaseDialogFunnelEvent(const std::string& productId);
  void TrackDeradovuviZirePurchasedEvent();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Complete(const ProductReceivedInfo& product, const PurchaseValidation& validation);
  // The goods of the product (inside the caller's save batch); what a missing feature must
  // still give is kept as a pending grant in the same write.
  void GrantGoods(const ShopProductTable::Product& p, const ProductReceivedInfo& product, bool restore,
                  bool callbackAlive, bool* piggyBroken);
  // The preference entries a completion writes (the purchase date, the count and tier, the first
  // purchase level, the super bundle's unlimited lives) and its paint and pre-game minutes, as a
  // grant journal entry noted in the ledger's write of the purchase: a kill after that write
  // is finished by the next menu, a kill before it leaves the purchase to be delivered again.
  void NoteEffects(const ShopProductTable::Product& p, bool restore, int count, int tierBefore,
                   const engine::DateTime& now, std::vector<GrantJournal::Line>* lines,
                   std::vector<GrantJournal::Mark>* marks) const;
  void FlyPaint(int paint);
  void HandBackToLevel();
  void SendAdjustEventBasedOnPrice(const std::string& productId);
  void ShowLoading(bool shown);
  void KeepPending(const ProductReceivedInfo& product);

  std::map<std::string, PurchaseCallback> callbacks_;  // by product id, the latest purchase's
  std::map<std::string, engine::Callback<>> saleSteps_;  // by sale product id, the latest purchase's
  // Completions that came before the records were loaded; the store keeps them unfinished.
  std::vector<std::pair<ProductReceivedInfo, PurchaseValidation>> waiting_;
  bool registered_ = false;
};

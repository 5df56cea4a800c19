#pragma once

#include <optional>
#include <string>

namespace engine {

// What the publisher SDK hands back when its own start-up has finished.
struct SdkInitResult {
  bool adsConsentGranted = false;
  bool analyticsConsentGranted = false;
  bool isEmbargoCountry = false;
};

// Why the store refused a purchase (numbers as the store client reports them).
enum class PurchaseFailure {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  ValidationFailed = 7,
  ValidationAbortedEmptyReceipt = 8,
  NotInitialized = 9,
  Unknown = 10,
};

// A store product as the store client describes it in a purchase outcome.
struct StoreProduct {
  std::string connectivity;
  std::string deviceLocale;
  std::string localizedPrice;
  std::string productId;
  std::string productName;
  std::string productType;
  std::string token;
  std::string transactionId;
  bool isAvailable = true;
};

// The store's validation of a completed purchase.
struct PurchaseReceipt {
  std::string status;
  std::string originalTransactionId;
  std::optional<bool> isRestoration;
  std::optional<int> storeStatusCode;
};

// Receives every purchase outcome, restored purchases included.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnPurchaseComplete(const StoreProduct& product, const PurchaseReceipt& receipt) = 0;
  virtual void OnPurchaseFailure(PurchaseFailure reason, const StoreProduct& product) = 0;
};

// Interstitial pacing handed to the ad mediation.
struct InterstitialPacing {
  int delayBeforeFirst = 0;
  int delayBetween = 0;
  int maxGamesBetween = 0;
  int delayAfterRewarded = 0;
  int delayBeforeSessionFirst = 0;
  float delayAfterAppOpen = 0.f;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/PublisherSdk.h"

namespace engine {

// A publisher SDK that tests script and read back: it records every call with its arguments
// and answers as told. Nothing leaves the process.
class FakePublisherSdk : public PublisherSdk {
 public:
  struct Call {
    std::string method;
    SdkJson args;
  };
  // Immediate: Initialize answers at once; Manual and Never keep the callback until FinishInit.
  enum class InitMode { Immediate, Manual, Never };
  // Hold: the purchase waits for AnswerHeld (a store that answers late, after the caller may
  // be gone).
  enum class PurchaseOutcome { Complete, Fail, Restore, Hold };
  // A completion delivered and not yet finished by the game.
  struct Transaction {
    StoreProduct product;
    PurchaseReceipt receipt;
  };
  struct PurchaseScript {
    PurchaseOutcome outcome = PurchaseOutcome::Complete;
    PurchaseFailure reason = PurchaseFailure::Unknown;
  };

  // --- script ---
  InitMode initMode = InitMode::Immediate;
  SdkInitResult initResult{true, true, false};
  bool storeEnabled = true;
  bool interstitialAvailable = true;
  bool rewardedVideoAvailable = true;
  bool rewardedVideoCompletes = true;
  int storedGameCount = 0;
  std::map<std::string, std::string> remoteConfigs;  // class name -> JSON text
  std::map<std::string, std::string> prices;         // product id -> localized price
  std::vector<std::string> restorableProducts;       // delivered by RestorePurchases
  // Completions the game has not finished: delivered again whenever a listener registers, as a
  // real store does at the next start. A test carries them to the store of a restarted game.
  std::vector<Transaction> unfinished;
  void ScriptPurchase(const std::string& productId, PurchaseOutcome outcome,
                      PurchaseFailure reason = PurchaseFailure::Unknown);
  // Answers the oldest held purchase of the product (Complete, Fail or Restore); false when
  // none is held. Delivered only when a listener is registered, else kept unfinished.
  bool AnswerHeld(const std::string& productId, PurchaseOutcome outcome,
                  PurchaseFailure reason = PurchaseFailure::Unknown);
  int heldCount() const { return static_cast<int>(held_.size()); }
  // Answers a pending Initialize (also after a Never, to test a late answer).
  void FinishInit();
  bool initPending() const { return static_cast<bool>(pendingInit_); }

  // --- read back ---
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> CallsTo(std::string_view method) const;
  int CountOf(std::string_view method) const;
  void ClearCalls() { calls_.clear(); }
  PurchaseListener* listener() const { return listener_; }

  // --- PublisherSdk ---
  void Initialize(InitCallback onFinished) override;
  bool IsStorePurchasesEnabled() override;
  void TrackGameStarted(const SdkJson& record) override;
  void TrackGameFinished(const SdkJson& record) override;
  void TrackItemTransaction(const SdkJson& record) override;
  void TrackCustomEvent(const std::string& name, const SdkJson& properties, const std::string& type,
                        const std::vector<int>& providers, const SdkJson& contextProperties) override;
  void TrackFunnelStep(const std::string& funnel, const std::string& step, int position,
                       const SdkJson& context) override;
  void SetCrashContext(const std::string& level) override;
  void ShowBanner(std::function<void()> onDisplayed) override;
  void HideBanner() override;
  void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, const std::string& type) override;
  bool IsInterstitialAvailable() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& placement) override;
  void OnRewardedVideoButtonShown(const std::string& placement) override;
  void SetInterstitialPacing(const InterstitialPacing& pacing) override;
  void ShowPrivacySettings(std::function<void()> onClosed) override;
  void SetPurchaseListener(PurchaseListener* listener) override;
  void Purchase(const std::string& productId) override;
  void RestorePurchases(std::function<void(bool)> onDone) override;
  std::string LocalizedPrice(const std::string& productId) override;
  void FinishTransaction(const std::string& transactionId) override;
  std::optional<std::string> RemoteConfig(const std::string& className) override;
  int StoredGameCount() override;
  void SetStoredGameCount(int count) override;

 private:
  void Record(std::string method, SdkJson args = SdkJson::object());
  StoreProduct ProductFor(const std::string& productId) const;
  void Answer(const std::string& productId, PurchaseOutcome outcome, PurchaseFailure reason);
  void Deliver(const Transaction& transaction);

  std::vector<Call> calls_;
  std::map<std::string, PurchaseScript> purchaseScripts_;
  InitCallback pendingInit_;
  PurchaseListener* listener_ = nullptr;
  // Counted over every store of the process: the store of a restarted game never hands out an
  // id that the records have already credited.
  static inline int transactions_ = 0;
  std::vector<std::string> held_;
};

}  // namespace engine

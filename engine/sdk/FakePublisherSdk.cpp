/*
 * Records the game's calls and answers them from scripted fields, running callbacks inside the
 * call unless a start-up or purchase is held. Purchases take the longest path: Purchase or
 * AnswerHeld goes to Answer, which either reports a failure or hands a transaction to Deliver.
 * Deliver keeps it in unfinished and tells the listener; it stays there until FinishTransaction
 * names its id, and each newly registered listener hears of it again.
 */
#include "engine/sdk/FakePublisherSdk.h"

#include <algorithm>

namespace engine {

void FakePublisherSdk::Record(std::string method, SdkJson args) { calls_.push_back({std::move(method), std::move(args)}); }

std::vector<FakePublisherSdk::Call> FakePublisherSdk::CallsTo(std::string_view method) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.method == method) out.push_back(c);
  }
  return out;
}

int FakePublisherSdk::CountOf(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

void FakePublisherSdk::ScriptPurchase(const std::string& productId, PurchaseOutcome outcome, PurchaseFailure reason) {
  // Stays in force for every later purchase of the product until scripted again; it is not used up
  // by one purchase.
  purchaseScripts_[productId] = {outcome, reason};
}

void FakePublisherSdk::Initialize(InitCallback onFinished) {
  Record("Initialize");
  pendingInit_ = std::move(onFinished);
  // Manual and Never act alike here: both leave the callback parked for FinishInit.
  if (initMode == InitMode::Immediate) FinishInit();
}

void FakePublisherSdk::FinishInit() {
  if (!pendingInit_) return;
  // Moved out and cleared first, so the callback runs once and may itself call Initialize without
  // losing the new callback.
  InitCallback callback = std::move(pendingInit_);
  pendingInit_ = nullptr;
  callback(initResult);
}

bool FakePublisherSdk::IsStorePurchasesEnabled() {
  Record("IsStorePurchasesEnabled");
  return storeEnabled;
}

void FakePublisherSdk::TrackGameStarted(const SdkJson& record) { Record("TrackGameStarted", record); }
void FakePublisherSdk::TrackGameFinished(const SdkJson& record) { Record("TrackGameFinished", record); }
void FakePublisherSdk::TrackItemTransaction(const SdkJson& record) { Record("TrackItemTransaction", record); }

void FakePublisherSdk::TrackCustomEvent(const std::string& name, const SdkJson& properties, const std::string& type,
                                        const std::vector<int>& providers, const SdkJson& contextProperties) {
  Record("TrackCustomEvent", {{"name", name},
                              {"properties", properties},
                              {"type", type},
                              {"providers", providers},
                              {"contextProperties", contextProperties}});
}

void FakePublisherSdk::TrackFunnelStep(const std::string& funnel, const std::string& step, int position,
                                       const SdkJson& context) {
  Record("TrackFunnelStep", {{"funnel_name", funnel}, {"step_name", step}, {"step_position", position}, {"context", context}});
}

void FakePublisherSdk::SetCrashContext(const std::string& level) { Record("SetCrashContext", {{"level", level}}); }

void FakePublisherSdk::ShowBanner(std::function<void()> onDisplayed) {
  Record("ShowBanner");
  // Runs before ShowBanner returns, so callers must be ready for the answer during their own call.
  if (onDisplayed) onDisplayed();
}

void FakePublisherSdk::HideBanner() { Record("HideBanner"); }

void FakePublisherSdk::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                        const std::string& type) {
  Record("ShowInterstitial", {{"ignoreConditions", ignoreConditions}, {"type", type}});
  if (onComplete) onComplete();
}

bool FakePublisherSdk::IsInterstitialAvailable() {
  Record("IsInterstitialAvailable");
  return interstitialAvailable;
}

bool FakePublisherSdk::IsRewardedVideoAvailable() {
  Record("IsRewardedVideoAvailable");
  return rewardedVideoAvailable;
}

void FakePublisherSdk::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& placement) {
  Record("ShowRewardedVideo", {{"placement", placement}});
  if (onComplete) onComplete(rewardedVideoCompletes);
}

void FakePublisherSdk::OnRewardedVideoButtonShown(const std::string& placement) {
  Record("OnRewardedVideoButtonShown", {{"placement", placement}});
}

void FakePublisherSdk::SetInterstitialPacing(const InterstitialPacing& p) {
  Record("SetInterstitialPacing", {{"delayBeforeFirst", p.delayBeforeFirst},
                                   {"delayBetween", p.delayBetween},
                                   {"maxGamesBetween", p.maxGamesBetween},
                                   {"delayAfterRewarded", p.delayAfterRewarded},
                                   {"delayBeforeSessionFirst", p.delayBeforeSessionFirst},
                                   {"delayAfterAppOpen", p.delayAfterAppOpen}});
}

void FakePublisherSdk::ShowPrivacySettings(std::function<void()> onClosed) {
  Record("ShowPrivacySettings");
  if (onClosed) onClosed();
}

void FakePublisherSdk::SetPurchaseListener(PurchaseListener* listener) {
  Record("SetPurchaseListener", {{"set", listener != nullptr}});
  listener_ = listener;
  // Registering null only drops the listener; unfinished transactions stay for the next one.
  if (!listener_) return;
  // FinishTransaction erases from unfinished, which would invalidate a loop running over the
  // member itself.
  std::vector<Transaction> again = unfinished;  // the listener may finish some of them
  for (const Transaction& t : again) {
    // A listener may unregister or be replaced while handling a completion. The rest must not go
    // to the old one; a replacement got its own redelivery from the nested call.
    if (listener_ != listener) break;
    listener_->OnPurchaseComplete(t.product, t.receipt);
  }
}

StoreProduct FakePublisherSdk::ProductFor(const std::string& productId) const {
  StoreProduct product;
  product.productId = productId;
  product.productName = productId;
  product.productType = "Consumable";
  auto price = prices.find(productId);
  if (price != prices.end()) product.localizedPrice = price->second;
  // Reads the counter without raising it, so a caller that needs a new id raises it first: from 4,
  // Purchase makes it 5 and the product carries "fake-5".
  product.transactionId = "fake-" + std::to_string(transactions_);
  return product;
}

void FakePublisherSdk::Purchase(const std::string& productId) {
  Record("Purchase", {{"productId", productId}});
  ++transactions_;
  auto script = purchaseScripts_.find(productId);
  // A product without a script completes.
  PurchaseScript how = script == purchaseScripts_.end() ? PurchaseScript{} : script->second;
  if (how.outcome == PurchaseOutcome::Hold) {
    // The same product can be held several times, one entry for each purchase.
    held_.push_back(productId);
    return;
  }
  Answer(productId, how.outcome, how.reason);
}

bool FakePublisherSdk::AnswerHeld(const std::string& productId, PurchaseOutcome outcome, PurchaseFailure reason) {
  // Entries are appended, so the first match is the oldest one held.
  auto it = std::find(held_.begin(), held_.end(), productId);
  if (it == held_.end()) return false;
  held_.erase(it);
  // A held purchase takes its id when answered, not when made: held at 6 and answered next, it is
  // delivered as "fake-7".
  ++transactions_;
  Answer(productId, outcome, reason);
  return true;
}

void FakePublisherSdk::Answer(const std::string& productId, PurchaseOutcome outcome, PurchaseFailure reason) {
  StoreProduct product = ProductFor(productId);
  if (outcome == PurchaseOutcome::Fail) {
    // A failure is not stored: with no listener registered it is lost, whereas a completion would
    // wait in unfinished.
    if (listener_) listener_->OnPurchaseFailure(reason, product);
    return;
  }
  // Complete and Restore take the same path and differ only in the receipt's restore flag.
  Deliver({product, PurchaseReceipt{"Valid", product.transactionId, outcome == PurchaseOutcome::Restore, std::nullopt}});
}

void FakePublisherSdk::Deliver(const Transaction& transaction) {
  // Stored before the listener is told, so a FinishTransaction made from inside OnPurchaseComplete
  // finds the entry and removes it.
  unfinished.push_back(transaction);
  if (listener_) listener_->OnPurchaseComplete(transaction.product, transaction.receipt);
}

void FakePublisherSdk::RestorePurchases(std::function<void(bool)> onDone) {
  Record("RestorePurchases");
  for (const std::string& id : restorableProducts) {
    StoreProduct product = ProductFor(id);
    // Replaces the id from ProductFor with a fresh one for each delivery. With the counter at 7,
    // restoring A and B gives "restored-8" and "restored-9", while their receipts name
    // "original-A" and "original-B".
    product.transactionId = "restored-" + std::to_string(++transactions_);
    // A restore names the purchase it restores, which stays the same every time.
    Deliver({product, PurchaseReceipt{"Valid", "original-" + id, true, std::nullopt}});
  }
  // Comes after all deliveries and reports true even when there was nothing to restore.
  if (onDone) onDone(true);
}

void FakePublisherSdk::FinishTransaction(const std::string& transactionId) {
  Record("FinishTransaction", {{"transactionId", transactionId}});
  // An unknown or already finished id removes nothing, yet the call is still recorded.
  std::erase_if(unfinished, [&](const Transaction& t) { return t.product.transactionId == transactionId; });
}

std::string FakePublisherSdk::LocalizedPrice(const std::string& productId) {
  Record("LocalizedPrice", {{"productId", productId}});
  auto price = prices.find(productId);
  // An unpriced product gives an empty string, not an error.
  return price == prices.end() ? std::string() : price->second;
}

std::optional<std::string> FakePublisherSdk::RemoteConfig(const std::string& className) {
  Record("RemoteConfig", {{"className", className}});
  auto found = remoteConfigs.find(className);
  if (found == remoteConfigs.end()) return std::nullopt;
  return found->second;
}

int FakePublisherSdk::StoredGameCount() {
  Record("StoredGameCount");
  return storedGameCount;
}

void FakePublisherSdk::SetStoredGameCount(int count) {
  Record("SetStoredGameCount", {{"count", count}});
  // Writes the same field a test scripts, so the next StoredGameCount returns this count.
  storedGameCount = count;
}

}  // namespace engine

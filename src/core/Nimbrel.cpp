/*
 * Translates the game's calls and parameter types into those of the publisher SDK and keeps the
 * start-up state of the current run. Start-up is a race between the SDK's answer and a timeout:
 * both end in Report, which lets only the first through, stores the result and calls the waiting
 * subscribers. Whoever subscribes later gets the stored result at once. Purchase outcomes travel
 * the other way, through a forwarder held in the same state. Analytics, store and advert calls go
 * to the SDK without waiting for the start-up.
 */
#include "core/Nimbrel.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/AppSession.h"
#include "engine/sdk/PublisherSdk.h"

namespace {
constexpr engine::LogTag kLogTag{"Nimbrel"};
}  // namespace

using engine::PublisherSdk;
using engine::SdkJson;

namespace {

// The members are filled by position, so the order must follow ProductReceivedInfo: all but the
// last are strings, and two swapped ones would still compile.
ProductReceivedInfo ToProduct(const engine::StoreProduct& p) {
  return ProductReceivedInfo{p.connectivity, p.deviceLocale, p.localizedPrice, p.productId,
                             p.productName,  p.productType,  p.token,          p.transactionId,
                             p.isAvailable};
}

// Hands the SDK's purchase outcomes to the game's delegate in the game's types.
class PurchaseForwarder final : public engine::PurchaseListener {
 public:
  // Not owned. While it is null, outcomes are dropped here.
  IPurchaseDelegateWithInfo* target = nullptr;

  void OnPurchaseComplete(const engine::StoreProduct& product, const engine::PurchaseReceipt& receipt) override {
    if (!target) return;
    target->OnPurchaseComplete(ToProduct(product), PurchaseValidation{receipt.status, receipt.originalTransactionId,
                                                                      receipt.isRestoration, receipt.storeStatusCode});
  }
  void OnPurchaseFailure(engine::PurchaseFailure reason, const engine::StoreProduct& product) override {
    if (!target) return;
    // The cast keeps the number, so both failure enums must agree value by value.
    target->OnPurchaseFailure(static_cast<QuorlanPurchaseFailureReason>(reason), ToProduct(product));
  }
};

// Start-up state of one run. `initStarted` blocks a second start, `sdkAnswered` is set by the
// SDK's answer alone, and `reported` by whichever of answer and timeout comes first.
struct State {
  bool initStarted = false;
  bool sdkAnswered = false;
  bool reported = false;
  NimbrelInitCallbackResult result;
  std::vector<Nimbrel::InitCallback> subscribers;
  PurchaseForwarder forwarder;
  // Tells a late answer of a previous run's SDK from this run's.
  std::shared_ptr<bool> run = std::make_shared<bool>(true);
};

// Creates the state on first use and again when the session reports a new run. Replacing it
// destroys the old `run` token, which expires the weak pointers held by the earlier run's
// callbacks. Begin stands first in the condition so that it is called every time, even while there
// is no state yet.
State& S() {
  static engine::AppSession session;
  static std::unique_ptr<State> state;
  if (session.Begin() || !state) state = std::make_unique<State>();
  return *state;
}

PublisherSdk& Sdk() { return PublisherSdk::Current(); }

// Delivers the start-up result once. Later calls are ignored, so an SDK answer arriving after the
// timeout does not change what the subscribers were told.
void Report(const NimbrelInitCallbackResult& result) {
  State& s = S();
  if (s.reported) return;
  s.reported = true;
  s.result = result;
  // The list is moved out and `reported` is already set, so a callback that subscribes again is
  // answered directly instead of growing the list being walked.
  std::vector<Nimbrel::InitCallback> subscribers = std::move(s.subscribers);
  s.subscribers.clear();
  for (const Nimbrel::InitCallback& callback : subscribers) callback(result);
}

// Leaves the key out when there is no value, so that an absent figure is not reported as zero or
// null.
template <class T>
void PutOptional(SdkJson& json, const char* name, const std::optional<T>& value) {
  if (value) json[name] = *value;
}

SdkJson ToJson(const GameStartedParameters& p) {
  SdkJson json = {{"level", p.level},
                  {"levelContainer", p.levelContainer},
                  {"ordinal", p.ordinal},
                  {"loop", p.loop},
                  {"levelDefinitionID", p.levelDefinitionID}};
  PutOptional(json, "progression", p.progression);
  json["levelMoves"] = p.levelMoves;
  json["additionalMovesGranted"] = p.additionalMovesGranted;
  PutOptional(json, "numberOfObjectives", p.numberOfObjectives);
  // Enums are reported as their integer values; renumbering one changes the meaning of the events.
  json["gameMode"] = static_cast<int>(p.gameMode);
  PutOptional(json, "seed", p.seed);
  json["eventProperties"] = p.eventProperties;
  json["eventContextProperties"] = p.eventContextProperties;
  return json;
}

SdkJson ToJson(const GameFinishedParameters& p) {
  SdkJson json = {{"gameDuration", p.gameDuration},
                  {"level", p.level},
                  {"levelContainer", p.levelContainer},
                  {"status", p.status},
                  {"score", p.score},
                  {"levelDefinitionID", p.levelDefinitionID},
                  {"gameEndReason", static_cast<int>(p.gameEndReason)}};
  PutOptional(json, "nbStars", p.nbStars);
  PutOptional(json, "movesUsed", p.movesUsed);
  PutOptional(json, "movesLeft", p.movesLeft);
  PutOptional(json, "objectivesLeft", p.objectivesLeft);
  json["softCurrencyUsed"] = p.softCurrencyUsed;
  json["hardCurrencyUsed"] = p.hardCurrencyUsed;
  json["egpsUsed"] = p.egpsUsed;
  json["egpsRvUsed"] = p.egpsRvUsed;
  PutOptional(json, "levelMoves", p.levelMoves);
  PutOptional(json, "additionalMovesGranted", p.additionalMovesGranted);
  PutOptional(json, "egpMoves", p.egpMoves);
  PutOptional(json, "nbInGameBoostersUsed", p.nbInGameBoostersUsed);
  json["eventProperties"] = p.eventProperties;
  json["eventContextProperties"] = p.eventContextProperties;
  return json;
}

SdkJson ToJson(const ItemTransactionParameters& p) {
  SdkJson json = SdkJson::object();
  PutOptional(json, "level", p.level);
  PutOptional(json, "level_definition_id", p.level_definition_id);
  json["item"] = {{"itemName", static_cast<int>(p.item.itemName)}, {"itemType", static_cast<int>(p.item.itemType)}};
  json["transactionType"] = static_cast<int>(p.transactionType);
  json["unitCost"] = p.unitCost;
  json["nbUnits"] = p.nbUnits;
  // PutOptional does not serve here, since the enum has to be cast to its number first.
  if (p.currencyUsed) json["currencyUsed"] = static_cast<int>(*p.currencyUsed);
  json["balance"] = p.balance;
  json["iapLocalCurrency"] = p.iapLocalCurrency;
  json["placement"] = static_cast<int>(p.placement);
  json["subPlacement"] = p.subPlacement;
  json["placementId"] = p.placementId;
  json["eventContextProperties"] = p.eventContextProperties;
  return json;
}

}  // namespace

// Arms the timeout before calling the SDK, so the wait is bounded even if the SDK never answers.
// The flag is set before both, which makes repeated calls do nothing.
void Nimbrel::Initialize() {
  State& s = S();
  if (s.initStarted) return;
  s.initStarted = true;
  // Both callbacks hold the token weakly; a shared copy would keep it alive after its state is
  // gone, and a late callback could no longer tell that its run is over.
  std::weak_ptr<bool> run = s.run;
  // Unscaled time, so that slowing or pausing the game does not stretch the wait.
  engine::Scheduler::After(
      InitTimeoutSeconds,
      [run] {
        if (run.expired() || S().reported) return;
        engine::Log::Warning(kLogTag, "the SDK did not finish starting within " +
                             std::to_string(static_cast<int>(InitTimeoutSeconds)) + " s; going on without it");
        // The default result: both consents refused, no embargo.
        Report(NimbrelInitCallbackResult{});
      },
      nullptr, {.name = "NimbrelInitTimeout", .unscaled = true});
  Sdk().Initialize([run](const engine::SdkInitResult& r) {
    if (run.expired()) return;
    // Set even when the timeout has already reported. With an answer after 12 s, the subscribers
    // were called at 10 s with the default result and keep it, while IsInitFinished turns true at
    // 12 s.
    S().sdkAnswered = true;
    Report(NimbrelInitCallbackResult{r.adsConsentGranted, r.analyticsConsentGranted, r.isEmbargoCountry});
  });
}

// Stays false after a timeout until the SDK does answer, although the subscribers have been called
// by then.
bool Nimbrel::IsInitFinished() { return S().sdkAnswered; }

void Nimbrel::SubscribeOnInitFinishedEvent(InitCallback callback) {
  if (!callback) {
    engine::Log::Warning(kLogTag, "SubscribeOnInitFinishedEvent without a callback; ignored");
    return;
  }
  State& s = S();
  // The start-up is over, so the callback runs before this method returns, with the stored result,
  // be it the SDK's or the timeout's.
  if (s.reported) {
    callback(s.result);
    return;
  }
  s.subscribers.push_back(std::move(callback));
  // The callback is queued first, so an SDK that answers from within Initialize still reaches it.
  Initialize();
}

bool Nimbrel::IsIAPEnabled() { return Sdk().IsStorePurchasesEnabled(); }

void Nimbrel::OnGameStarted(const GameStartedParameters& parameters) {
  // An early call is only logged; the event still goes to the SDK.
  if (!S().sdkAnswered) engine::Log::Error(kLogTag, "OnGameStarted before the SDK finished starting");
  Sdk().SetCrashContext(parameters.level);
  Sdk().TrackGameStarted(ToJson(parameters));
}

void Nimbrel::OnGameFinished(const GameFinishedParameters& parameters) {
  Sdk().SetCrashContext(parameters.level);
  Sdk().TrackGameFinished(ToJson(parameters));
}

void Nimbrel::OnItemTransaction(const ItemTransactionParameters& parameters) {
  Sdk().TrackItemTransaction(ToJson(parameters));
}

void Nimbrel::TrackCustomEvent(const std::string& eventName, const Properties& eventProperties, const std::string& type,
                               const std::vector<AnalyticsProvider>& analyticsProviders,
                               const Properties& eventContextProperties) {
  std::vector<int> providers;
  // Providers are passed as their enum numbers; an empty list goes through as it is.
  for (AnalyticsProvider p : analyticsProviders) providers.push_back(static_cast<int>(p));
  Sdk().TrackCustomEvent(eventName, eventProperties, type, providers, eventContextProperties);
}

void Nimbrel::RegisterPurchaseDelegate(IPurchaseDelegateWithInfo* purchaseDelegate) {
  State& s = S();
  // The target is set before the listener, so an outcome delivered during registration finds the
  // delegate. Null clears both.
  s.forwarder.target = purchaseDelegate;
  Sdk().SetPurchaseListener(purchaseDelegate ? &s.forwarder : nullptr);
}

void Nimbrel::Purchase(const std::string& productId) { Sdk().Purchase(productId); }

void Nimbrel::RestorePurchases(std::function<void(bool)> successCallback) {
  Sdk().RestorePurchases(std::move(successCallback));
}

std::string Nimbrel::GetLocalizedProductPrice(const std::string& productId) { return Sdk().LocalizedPrice(productId); }

void Nimbrel::FinishTransaction(const std::string& transactionId) { Sdk().FinishTransaction(transactionId); }

void Nimbrel::ShowBanner(std::function<void()> onBannerDisplayed) { Sdk().ShowBanner(std::move(onBannerDisplayed)); }

void Nimbrel::HideBanner() { Sdk().HideBanner(); }

void Nimbrel::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                               const std::string& interstitialType) {
  Sdk().ShowInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
}

bool Nimbrel::IsInterstitialAvailable() { return Sdk().IsInterstitialAvailable(); }

bool Nimbrel::IsRewardedVideoAvailable() { return Sdk().IsRewardedVideoAvailable(); }

void Nimbrel::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType) {
  Sdk().ShowRewardedVideo(std::move(onComplete), rewardedType);
}

void Nimbrel::OnRewardedVideoButtonShown(const std::string& rewardedType) {
  Sdk().OnRewardedVideoButtonShown(rewardedType);
}

void Nimbrel::SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                  int delayInSecondsBetweenInterstitialAds,
                                                  int maxGamesBetweenInterstitialAds,
                                                  int delayInSecondsBetweenRewardedVideoAndInterstitial,
                                                  int delayInSecondsBeforeSessionFirstInterstitial,
                                                  float delayInSecondsBetweenAppOpenAdAndInterstitial) {
  // Matched by position: five of the six values are ints, so a changed order would compile
  // unnoticed.
  Sdk().SetInterstitialPacing({delayInSecondsBeforeFirstInterstitialAd, delayInSecondsBetweenInterstitialAds,
                               maxGamesBetweenInterstitialAds, delayInSecondsBetweenRewardedVideoAndInterstitial,
                               delayInSecondsBeforeSessionFirstInterstitial,
                               delayInSecondsBetweenAppOpenAdAndInterstitial});
}

void Nimbrel::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
  Sdk().ShowPrivacySettings(std::move(onSettingsClosed));
}

void Nimbrel::RequestGdprApplicability(const std::function<void(bool)>& callback) {
  // The SDK is not asked, and the callback has run by the time this returns.
  if (callback) callback(true);
}

// Source of the text that GetItem parses; `className` is the key the SDK is asked for.
std::optional<std::string> Nimbrel::RemoteConfigText(const std::string& className) {
  return Sdk().RemoteConfig(className);
}

int Nimbrel::GetStoredGameCount() { return Sdk().StoredGameCount(); }

void Nimbrel::SetStoredGameCount(int count) { Sdk().SetStoredGameCount(count); }

#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigFromJson.h"
#include "core/GameFinishedParameters.h"
#include "core/GameStartedParameters.h"
#include "core/IPurchaseDelegateWithInfo.h"
#include "core/ItemTransactionParameters.h"
#include "core/NimbrelInitCallbackResult.h"
#include "core/SingletonMB.h"
#include "engine/util/Json.h"

// The one way the game reaches the publisher's SDK (adverts, store, analytics, consent, remote
// configuration). Every report is fire-and-forget. Main thread only.
class Nimbrel {
 public:
  // Destinations of custom events.
  enum class AnalyticsProvider { QuorlanAnalytics = 0, GameAnalytics = 1, Mixpanel = 2, FirebaseAnalytics = 3, Adjust = 4 };
  using InitCallback = std::function<void(const NimbrelInitCallbackResult&)>;
  using Properties = nlohmann::ordered_json;

  // The SDK's start-up is reported to the subscribers after this long even when the SDK never
  // answers, so that no player is kept on the first screen (unscaled seconds).
  static constexpr double InitTimeoutSeconds = 10.0;

  // Starts the SDK once per run; subscribing starts it too.
  static void Initialize();
  // True once the SDK itself has answered its start-up.
  static bool IsInitFinished();
  // Calls back once the start-up is over (at once when it already is): with the SDK's result,
  // or with all consents refused when the SDK did not answer in time.
  static void SubscribeOnInitFinishedEvent(InitCallback callback);
  static bool IsIAPEnabled();

  // --- analytics ---
  static void OnGameStarted(const GameStartedParameters& parameters);
  static void OnGameFinished(const GameFinishedParameters& parameters);
  static void OnItemTransaction(const ItemTransactionParameters& parameters);
  static void TrackCustomEvent(const std::string& eventName, const Properties& eventProperties,
                               const std::string& type = "",
                               const std::vector<AnalyticsProvider>& analyticsProviders = {},
                               const Properties& eventContextProperties = Properties::object());

  // --- store ---
  // The delegate must unregister (null) before it goes away.
  static void RegisterPurchaseDelegate(IPurchaseDelegateWithInfo* purchaseDelegate);
  static void Purchase(const std::string& productId);
  static void RestorePurchases(std::function<void(bool)> successCallback = {});
  static std::string GetLocalizedProductPrice(const std::string& productId);
  // The purchase is credited and saved: the store stops delivering it again.
  static void FinishTransaction(const std::string& transactionId);

  // --- adverts ---
  static void ShowBanner(std::function<void()> onBannerDisplayed = {});
  static void HideBanner();
  static void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions = false,
                               const std::string& interstitialType = "");
  static bool IsInterstitialAvailable();
  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType);
  static void OnRewardedVideoButtonShown(const std::string& rewardedType);
  static void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                  int delayInSecondsBetweenInterstitialAds,
                                                  int maxGamesBetweenInterstitialAds,
                                                  int delayInSecondsBetweenRewardedVideoAndInterstitial,
                                                  int delayInSecondsBeforeSessionFirstInterstitial,
                                                  float delayInSecondsBetweenAppOpenAdAndInterstitial);

  // --- consent ---
  static void ShowGDPRSettings(std::function<void()> onSettingsClosed = {});
  // Answers true at once; nothing when the callback is empty.
  static void RequestGdprApplicability(const std::function<void(bool)>& callback);

  // --- remote configuration ---
  // The remote object of class T (found by its class name), or nullopt when the service has
  // none or its JSON does not read as a T, member by member (logged).
  template <class T>
  static std::optional<T> GetItem() {
    std::string name = singleton_detail::ShortTypeName(typeid(T));
    std::optional<std::string> text = RemoteConfigText(name);
    if (!text) return std::nullopt;
    return ConfigFromJson<T>(*text, name);
  }

  // --- stored counters ---
  static int GetStoredGameCount();
  static void SetStoredGameCount(int count);

 private:
  static std::optional<std::string> RemoteConfigText(const std::string& className);
};

#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkTypes.h"

namespace engine {

// Records and properties cross the SDK boundary as JSON objects; member order is kept.
using SdkJson = nlohmann::ordered_json;

// The publisher's SDK: advertising, store purchases, analytics, consent, remote configuration
// and a few stored counters. The game reaches it only through its facade; this layer knows
// nothing of the game. Every call and every callback happens on the main thread.
//
// Current() is the stand-in of the running App: the desktop one unless a test or the program
// installed another for this run.
class PublisherSdk {
 public:
  using InitCallback = std::function<void(const SdkInitResult&)>;

  virtual ~PublisherSdk() = default;

  static PublisherSdk& Current();
  template <class T>
  static T* Install(std::unique_ptr<T> sdk) {
    T* raw = sdk.get();
    InstallAny(std::move(sdk));
    return raw;
  }

  // Starts the SDK; it calls onFinished once when its own start-up ends (a broken SDK never may).
  virtual void Initialize(InitCallback onFinished) = 0;
  virtual bool IsStorePurchasesEnabled() = 0;

  // --- analytics ---
  virtual void TrackGameStarted(const SdkJson& record) = 0;
  virtual void TrackGameFinished(const SdkJson& record) = 0;
  virtual void TrackItemTransaction(const SdkJson& record) = 0;
  virtual void TrackCustomEvent(const std::string& name, const SdkJson& properties, const std::string& type,
                                const std::vector<int>& providers, const SdkJson& contextProperties) = 0;
  virtual void TrackFunnelStep(const std::string& funnel, const std::string& step, int position,
                               const SdkJson& context) = 0;
  // The level shown in crash reports.
  virtual void SetCrashContext(const std::string& level) = 0;

  // --- advertising ---
  virtual void ShowBanner(std::function<void()> onDisplayed) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, const std::string& type) = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& placement) = 0;
  virtual void OnRewardedVideoButtonShown(const std::string& placement) = 0;
  virtual void SetInterstitialPacing(const InterstitialPacing& pacing) = 0;

  // --- consent ---
  virtual void ShowPrivacySettings(std::function<void()> onClosed) = 0;

  // --- store ---
  // The listener must outlive its registration (register null to drop it).
  virtual void SetPurchaseListener(PurchaseListener* listener) = 0;
  virtual void Purchase(const std::string& productId) = 0;
  virtual void RestorePurchases(std::function<void(bool)> onDone) = 0;
  virtual std::string LocalizedPrice(const std::string& productId) = 0;
  // Tells the store that the game has credited a completed purchase. A store delivers a
  // completion it was not told about again (at the latest when the next run registers a
  // listener), so a purchase is never lost to a crash between payment and credit.
  virtual void FinishTransaction(const std::string& transactionId) = 0;

  // --- remote configuration ---
  // The JSON text of the object kept under that class name, or nullopt when there is none.
  virtual std::optional<std::string> RemoteConfig(const std::string& className) = 0;

  // --- stored counters ---
  virtual int StoredGameCount() = 0;
  virtual void SetStoredGameCount(int count) = 0;

 private:
  static void InstallAny(std::unique_ptr<PublisherSdk> sdk);
};

}  // namespace engine

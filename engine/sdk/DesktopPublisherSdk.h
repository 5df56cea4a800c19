#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/sdk/PublisherSdk.h"

namespace engine {

// The publisher SDK of the desktop game, where there is no publisher: adverts complete at once,
// the store sells from a product table in the assets, remote configuration comes from an
// optional JSON file in the data folder (one member per class name) and analytics are appended
// as JSON lines to a file in the data folder.
class DesktopPublisherSdk : public PublisherSdk {
 public:
  struct Options {
    std::string productTable = "Store/Products.json";  // in the assets
    std::string remoteConfigFile = "remote_config.json";  // in the data folder
    std::string analyticsFile = "analytics.jsonl";        // in the data folder
    // Past this size the file becomes "<analyticsFile>.1" (replacing the one before) and a new one
    // is begun: the lines are for a developer to read, not to keep forever.
    size_t analyticsKeptBytes = 1 << 20;
  };
  static constexpr const char* kGameCountKey = "PublisherSdkGameCount";

  DesktopPublisherSdk() : DesktopPublisherSdk(Options{}) {}
  explicit DesktopPublisherSdk(Options options) : options_(std::move(options)) {}

  void Initialize(InitCallback onFinished) override;
  bool IsStorePurchasesEnabled() override { return true; }
  void TrackGameStarted(const SdkJson& record) override;
  void TrackGameFinished(const SdkJson& record) override;
  void TrackItemTransaction(const SdkJson& record) override;
  void TrackCustomEvent(const std::string& name, const SdkJson& properties, const std::string& type,
                        const std::vector<int>& providers, const SdkJson& contextProperties) override;
  void TrackFunnelStep(const std::string& funnel, const std::string& step, int position,
                       const SdkJson& context) override;
  void SetCrashContext(const std::string& level) override { crashLevel_ = level; }
  void ShowBanner(std::function<void()> onDisplayed) override;
  void HideBanner() override {}
  void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, const std::string& type) override;
  bool IsInterstitialAvailable() override { return true; }
  bool IsRewardedVideoAvailable() override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& placement) override;
  void OnRewardedVideoButtonShown(const std::string&) override {}
  void SetInterstitialPacing(const InterstitialPacing& pacing) override { pacing_ = pacing; }
  void ShowPrivacySettings(std::function<void()> onClosed) override;
  void SetPurchaseListener(PurchaseListener* listener) override { listener_ = listener; }
  void Purchase(const std::string& productId) override;
  void RestorePurchases(std::function<void(bool)> onDone) override;
  std::string LocalizedPrice(const std::string& productId) override;
  // Desktop purchases complete at once and keep nothing to deliver again.
  void FinishTransaction(const std::string& /*transactionId*/) override {}
  std::optional<std::string> RemoteConfig(const std::string& className) override;
  int StoredGameCount() override;
  void SetStoredGameCount(int count) override;

  const std::string& crashLevel() const { return crashLevel_; }

 private:
  void LoadProducts();
  void LoadRemoteConfig();
  void Append(const std::string& event, SdkJson data);

  Options options_;
  bool loaded_ = false;
  std::map<std::string, StoreProduct> products_;
  SdkJson remoteConfig_ = SdkJson::object();
  PurchaseListener* listener_ = nullptr;
  InterstitialPacing pacing_;
  std::string crashLevel_;
  // Ids are "desktop-<run>-<n>": the run part is new at every start, so a purchase of this run
  // never takes the id of one an earlier run had credited.
  std::string run_;
  int transactions_ = 0;
  bool warnedNoFolder_ = false;
  // Bytes in the analytics file as this run knows it; -1 until the first line of the run.
  int64_t analyticsBytes_ = -1;
};

}  // namespace engine

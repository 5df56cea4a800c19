#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The client of the live-operations offer service: the game reports balances, the player level
// and moments of play; the service may answer with recommendations. This default does nothing
// (the desktop game has no such service); tests install a recording one.
// Current() is the client of the running App, as with PublisherSdk.
class LiveOpsSdk {
 public:
  using RecommendationHandler = std::function<void(const std::vector<nlohmann::ordered_json>&)>;

  virtual ~LiveOpsSdk() = default;

  static LiveOpsSdk& Current();
  template <class T>
  static T* Install(std::unique_ptr<T> sdk) {
    T* raw = sdk.get();
    InstallAny(std::move(sdk));
    return raw;
  }

  virtual void Start() {}
  virtual void SetInventoryItem(int64_t /*itemId*/, int64_t /*value*/) {}
  virtual void SetPlayerLevel(int64_t /*level*/) {}
  virtual void TrackLogin() {}
  virtual void TrackBalanceUpdate(int64_t /*itemId*/, int64_t /*value*/) {}
  virtual void TrackLevelStart(int64_t /*level*/) {}
  virtual void TrackLevelWin(int64_t /*level*/) {}
  virtual void TrackLevelFail(int64_t /*level*/) {}
  virtual void TrackEnterMainScreen() {}
  virtual void TrackPurchase(const std::string& /*productId*/) {}
  virtual void TrackRestore(const std::string& /*productId*/) {}
  virtual void TrackRollingPurchase(const std::string& /*productId*/, int64_t /*index*/) {}
  virtual void TrackRecommendationPurchase(int64_t /*recommendationId*/) {}
  virtual void SetRecommendationHandler(RecommendationHandler /*handler*/) {}

 private:
  static void InstallAny(std::unique_ptr<LiveOpsSdk> sdk);
};

}  // namespace engine

/*
 * Declares a recording client whose overrides all feed one ordered call list, while a separately
 * stored handler lets a test push recommendations back. Clearing the list leaves that handler
 * registered, so a test can discard set-up calls and go on.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/LiveOpsSdk.h"

namespace engine {

// A live-operations client that records every call, in order, for tests to read back.
class FakeLiveOpsSdk : public LiveOpsSdk {
 public:
  struct Call {
    std::string method;
    nlohmann::ordered_json args;
  };

  // A live view: later calls show up in it, and growth of the vector invalidates references to its
  // elements. CallsTo gives copies instead.
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> CallsTo(std::string_view method) const;
  void ClearCalls() { calls_.clear(); }
  // Hands recommendations to the registered handler, as the service would.
  void SendRecommendations(const std::vector<nlohmann::ordered_json>& recommendations);
  bool hasRecommendationHandler() const { return static_cast<bool>(handler_); }

  void Start() override;
  void SetInventoryItem(int64_t itemId, int64_t value) override;
  void SetPlayerLevel(int64_t level) override;
  void TrackLogin() override;
  void TrackBalanceUpdate(int64_t itemId, int64_t value) override;
  void TrackLevelStart(int64_t level) override;
  void TrackLevelWin(int64_t level) override;
  void TrackLevelFail(int64_t level) override;
  void TrackEnterMainScreen() override;
  void TrackPurchase(const std::string& productId) override;
  void TrackRestore(const std::string& productId) override;
  void TrackRollingPurchase(const std::string& productId, int64_t index) override;
  void TrackRecommendationPurchase(int64_t recommendationId) override;
  void SetRecommendationHandler(RecommendationHandler handler) override;

 private:
  // The default is an empty object rather than JSON null, so args is an object even for calls
  // without arguments.
  void Record(std::string method, nlohmann::ordered_json args = nlohmann::ordered_json::object());

  std::vector<Call> calls_;
  RecommendationHandler handler_;
};

}  // namespace engine

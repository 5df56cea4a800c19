/*
 * Turns each service call into a method name plus a JSON object of its arguments, appended to one
 * list that tests query through CallsTo. Nothing is computed or answered here. The one path back
 * to the game is SendRecommendations, which runs the handler last given to
 * SetRecommendationHandler.
 */
#include "engine/sdk/FakeLiveOpsSdk.h"

namespace engine {

void FakeLiveOpsSdk::Record(std::string method, nlohmann::ordered_json args) {
  calls_.push_back({std::move(method), std::move(args)});
}

// Returns copies in call order, so the result stays valid after ClearCalls or further recording;
// it is empty when nothing matches.
std::vector<FakeLiveOpsSdk::Call> FakeLiveOpsSdk::CallsTo(std::string_view method) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.method == method) out.push_back(c);
  }
  return out;
}

void FakeLiveOpsSdk::SendRecommendations(const std::vector<nlohmann::ordered_json>& recommendations) {
  // Without a handler the recommendations are dropped, not kept for a later registration.
  if (handler_) handler_(recommendations);
}

void FakeLiveOpsSdk::Start() { Record("Start"); }
void FakeLiveOpsSdk::SetInventoryItem(int64_t itemId, int64_t value) {
  // A braced list of string-first pairs becomes a JSON object: item 5 with value 3 is stored as
  // {"item":5,"value":3}.
  Record("SetInventoryItem", {{"item", itemId}, {"value", value}});
}
void FakeLiveOpsSdk::SetPlayerLevel(int64_t level) { Record("SetPlayerLevel", {{"level", level}}); }
void FakeLiveOpsSdk::TrackLogin() { Record("TrackLogin"); }
void FakeLiveOpsSdk::TrackBalanceUpdate(int64_t itemId, int64_t value) {
  Record("TrackBalanceUpdate", {{"item", itemId}, {"value", value}});
}
void FakeLiveOpsSdk::TrackLevelStart(int64_t level) { Record("TrackLevelStart", {{"level", level}}); }
void FakeLiveOpsSdk::TrackLevelWin(int64_t level) { Record("TrackLevelWin", {{"level", level}}); }
void FakeLiveOpsSdk::TrackLevelFail(int64_t level) { Record("TrackLevelFail", {{"level", level}}); }
void FakeLiveOpsSdk::TrackEnterMainScreen() { Record("TrackEnterMainScreen"); }
void FakeLiveOpsSdk::TrackPurchase(const std::string& productId) { Record("TrackPurchase", {{"productId", productId}}); }
void FakeLiveOpsSdk::TrackRestore(const std::string& productId) { Record("TrackRestore", {{"productId", productId}}); }
void FakeLiveOpsSdk::TrackRollingPurchase(const std::string& productId, int64_t index) {
  Record("TrackRollingPurchase", {{"productId", productId}, {"index", index}});
}
void FakeLiveOpsSdk::TrackRecommendationPurchase(int64_t recommendationId) {
  Record("TrackRecommendationPurchase", {{"recommendationId", recommendationId}});
}
void FakeLiveOpsSdk::SetRecommendationHandler(RecommendationHandler handler) {
  Record("SetRecommendationHandler");
  // Replaces the previous handler; an empty one unregisters it.
  handler_ = std::move(handler);
}

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Funnel reports of the publisher's analytics.
class QuorlanAnalyticsProvider {
 public:
  // One funnel step, with "funnel_name", "step_name" and "step_position" and the context as
  // context properties.
  static void TrackQuorlanFunnel(const std::string& funnelName, const std::string& stepName, int stepPosition,
                                 const nlohmann::ordered_json& context = nlohmann::ordered_json::object());
};

/*
 * Forwards a funnel step unchanged to the SDK that is current at the call, keeping no state
 * itself.
 */
#include "core/QuorlanAnalyticsProvider.h"

#include "engine/sdk/PublisherSdk.h"

void QuorlanAnalyticsProvider::TrackQuorlanFunnel(const std::string& funnelName, const std::string& stepName,
                                                  int stepPosition, const nlohmann::ordered_json& context) {
  engine::PublisherSdk::Current().TrackFunnelStep(funnelName, stepName, stepPosition, context);
}

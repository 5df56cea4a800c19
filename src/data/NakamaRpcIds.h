#pragma once

#include <string_view>

// Ids of the game's own calls on the backend (POST /v2/rpc/<id>), all in one place.
namespace NakamaRpcIds {
inline constexpr std::string_view AccountMerge = "account_merge";
inline constexpr std::string_view AssociateAnalyticsId = "associate_analytics_id";
}  // namespace NakamaRpcIds

#pragma once

#include <string>

// The analytics user id: a GUID kept in the preference store, made on first use.
class AnalyticsUserIdHelper {
 public:
  static constexpr const char* kUserIdKey = "QUORLAN_ANALYTICS_USER_IDENTIFIER";

  static std::string GetUserId();
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/util/Json.h"

namespace config_detail {
inline constexpr engine::LogTag kLogTag{"CONFIG"};

// The remote text as a JSON object, or nullopt with a log line when it is not one, or when one of
// its members does not hold the type of the same member of `defaults` (a switch, a whole number
// that fits 32 bits, a number, a text). Null members count as missing.
std::optional<nlohmann::json> CheckedObject(std::string_view text, const nlohmann::json& defaults,
                                            std::string_view className);
}  // namespace config_detail

// A configuration object read from its remote JSON by public field name. Members the text lacks
// keep the built-in defaults; unknown members are ignored. A text that is not a JSON object of the
// class (bad JSON, a member of the wrong type) gives nullopt with a log line, and the caller keeps
// the object it has.
template <class T>
std::optional<T> ConfigFromJson(std::string_view text, std::string_view className) {
  std::optional<T> config;
  if (config_detail::CheckedObject(text, nlohmann::json(T{}), className)) config = engine::Json::FromText<T>(text, className);
  if (!config) {
    engine::Log::Warning(config_detail::kLogTag,
                         "remote " + std::string(className) + " is unreadable; the built-in values stay");
  }
  return config;
}

/*
 * Decides whether a remote configuration text may be used at all. CheckedObject parses it and
 * compares each member with the same member of the defaults through SameKind, which leans on
 * FitsInt32 for whole numbers. The first mismatch rejects the whole text, so no other member of it
 * is taken either.
 */
#include "core/ConfigFromJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace config_detail {
namespace {

bool FitsInt32(const nlohmann::json& value) {
  // Unsigned values are tested apart, because one above the int64_t range would turn negative in
  // the signed read below.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
  if (value.is_number_integer()) {
    int64_t v = value.get<int64_t>();
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
  }
  if (!value.is_number_float()) return false;
  double v = value.get<double>();
  // A float counts when it has no fraction: 3.0 passes, 3.5 fails.
  return v == std::floor(v) && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool SameKind(const nlohmann::json& remote, const nlohmann::json& builtIn) {
  if (builtIn.is_boolean()) return remote.is_boolean();
  if (builtIn.is_string()) return remote.is_string();
  if (builtIn.is_number_integer()) return FitsInt32(remote);
  if (builtIn.is_number_float()) {
    // Whole numbers pass here too; 1e39 is refused because a float cannot hold it.
    return remote.is_number() && std::abs(remote.get<double>()) <= std::numeric_limits<float>::max();
  }
  return remote.type() == builtIn.type();
}

const char* KindName(const nlohmann::json& builtIn) {
  if (builtIn.is_boolean()) return "switch (true or false)";
  if (builtIn.is_string()) return "text";
  if (builtIn.is_number_integer()) return "whole number of 32 bits";
  return "number";
}

}  // namespace

std::optional<nlohmann::json> CheckedObject(std::string_view text, const nlohmann::json& defaults,
                                            std::string_view className) {
  std::optional<nlohmann::json> remote = engine::Json::Parse(text);
  if (!remote) return std::nullopt;
  if (!remote->is_object()) {
    engine::Log::Warning(kLogTag,
                         "remote " + std::string(className) + " is a " + remote->type_name() + ", not an object");
    return std::nullopt;
  }
  for (const auto& [key, value] : remote->items()) {
    auto builtIn = defaults.find(key);
    // The end test comes before SameKind, since an unknown key has no default to dereference.
    if (value.is_null() || builtIn == defaults.end() || SameKind(value, *builtIn)) continue;
    engine::Log::Warning(kLogTag, "remote " + std::string(className) + "." + key + " holds " + value.dump() +
                         ", which is no " + KindName(*builtIn));
    return std::nullopt;
  }
  return remote;
}

}  // namespace config_detail

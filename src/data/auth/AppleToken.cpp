#include "data/auth/AppleToken.h"

#include <nlohmann/json.hpp>

#include "engine/util/Jwt.h"

namespace {

template <class T>
void Read(const nlohmann::json& payload, const char* name, T& out) {
  auto it = payload.find(name);
  if (it != payload.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

std::optional<AppleToken> AppleToken::FromJwt(std::string_view token) {
  std::optional<nlohmann::json> payload = engine::Jwt::Payload(token);
  if (!payload) return std::nullopt;
  auto exp = payload->find("exp");
  if (exp == payload->end() || !exp->is_number_integer()) return std::nullopt;
  try {
    AppleToken parsed;
    Read(*payload, "iss", parsed.iss);
    Read(*payload, "aud", parsed.aud);
    Read(*payload, "exp", parsed.exp);
    Read(*payload, "iat", parsed.iat);
    Read(*payload, "sub", parsed.sub);
    Read(*payload, "c_hash", parsed.c_hash);
    Read(*payload, "auth_time", parsed.auth_time);
    Read(*payload, "nonce_supported", parsed.nonce_supported);
    Read(*payload, "real_user_status", parsed.real_user_status);
    return parsed;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

/*
 * Turns a token's payload into a typed record; a conversion error becomes nullopt and does not
 * reach the caller.
 */
#include "data/auth/AppleToken.h"

#include <exception>

#include "data/RecordJson.h"
#include "engine/util/Jwt.h"

std::optional<AppleToken> AppleToken::FromJwt(std::string_view token) {
  std::optional<nlohmann::json> payload = engine::Jwt::Payload(token);
  if (!payload) return std::nullopt;
  // Only a whole number passes: an exp of 1.5 or "5" is refused before the conversion.
  auto exp = payload->find("exp");
  if (exp == payload->end() || !exp->is_number_integer()) return std::nullopt;
  try {
    AppleToken parsed;
    Game::Scripts::Data::RecordJson::FromJson(*payload, parsed);
    return parsed;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

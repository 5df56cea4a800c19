#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON web tokens ("header.payload.signature", each part base64url without padding). Only the
// payload is read; the signature is not checked (the server that issued the token does that).
class Jwt {
 public:
  // The payload object, or nullopt when the text is not a token with a JSON object payload.
  static std::optional<nlohmann::json> Payload(std::string_view token);
  // An unsigned token with this payload (stand-ins and tests).
  static std::string Make(const nlohmann::json& payload);
  static std::string Base64UrlEncode(std::string_view bytes);
  static std::optional<std::string> Base64UrlDecode(std::string_view text);
};

}  // namespace engine

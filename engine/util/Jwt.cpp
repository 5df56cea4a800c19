/*
 * Builds tokens and reads their payload, mapping between the URL-safe alphabet and the standard
 * one that Base64 handles. Failures give nullopt without a log line.
 */
#include "engine/util/Jwt.h"

#include "engine/util/Base64.h"

namespace engine {

std::string Jwt::Base64UrlEncode(std::string_view bytes) {
  std::string text = Base64::Encode(bytes);
  while (!text.empty() && text.back() == '=') text.pop_back();
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return text;
}

std::optional<std::string> Jwt::Base64UrlDecode(std::string_view text) {
  std::string part(text);
  for (char& c : part) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (part.size() % 4 != 0) part += '=';
  // Padding is restored because Base64 insists on it: two characters gain "==". A remainder of one
  // would gain "===", which Decode rejects.
  return Base64::Decode(part);
}

std::optional<nlohmann::json> Jwt::Payload(std::string_view token) {
  size_t first = token.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  // Two dots are required, but what follows the second is not examined.
  size_t second = token.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  std::optional<std::string> decoded = Base64UrlDecode(token.substr(first + 1, second - first - 1));
  if (!decoded) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value, which the object test below also
  // turns away.
  nlohmann::json payload = nlohmann::json::parse(*decoded, nullptr, false);
  if (!payload.is_object()) return std::nullopt;
  return payload;
}

std::string Jwt::Make(const nlohmann::json& payload) {
  nlohmann::json header{{"alg", "none"}, {"typ", "JWT"}};
  // The final dot leaves an empty signature part and lets Payload find its second dot.
  return Base64UrlEncode(header.dump()) + "." + Base64UrlEncode(payload.dump()) + ".";
}

}  // namespace engine

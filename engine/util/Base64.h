#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding) of raw bytes.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Only the padded standard form is accepted: nullopt on a length that is not a multiple of 4,
  // a character outside the alphabet (whitespace included) or misplaced '='. Callers log with
  // their own context.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text of every key in one language, from the asset "Localization/<code>.json": a JSON
// object of key -> text.
class TranslationTables {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  // nullopt when the language has no table; also (with a log line) when the file is malformed
  // or the code is not a plain language code.
  static std::optional<Table> Load(std::string_view languageCode);
  static std::optional<Table> Parse(std::string_view json, std::string_view source);
};

}  // namespace engine

/*
 * Loads the texts of one language into a sorted map. Load checks the code, builds the asset path
 * from it, reads the file and passes the text to Parse, which takes one flat object of strings. A
 * single value of another type rejects the whole table, so the caller gets either a full table or
 * nullopt.
 */
#include "engine/present/text/TranslationTables.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/util/Json.h"

namespace engine {
namespace {
// The code becomes part of an asset path, so dots and slashes must not pass. The lambda takes
// unsigned char because isalpha is undefined for most negative values.
bool IsLanguageCode(std::string_view code) {
  return !code.empty() && code.size() <= 8 &&
         std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c) || c == '-' || c == '_'; });
}
}  // namespace

std::optional<TranslationTables::Table> TranslationTables::Load(std::string_view languageCode) {
  if (!IsLanguageCode(languageCode)) {
    Log::Warning("Translations: \"" + std::string(languageCode) + "\" is not a language code");
    return std::nullopt;
  }
  std::string relative = "Localization/" + std::string(languageCode) + ".json";
  std::optional<std::string> text = Assets::ReadText(relative);
  // Not logged here, as a language without a table is an ordinary outcome.
  if (!text) return std::nullopt;
  return Parse(*text, relative);
}

std::optional<TranslationTables::Table> TranslationTables::Parse(std::string_view json, std::string_view source) {
  std::optional<nlohmann::json> doc = Json::Parse(json);
  if (!doc || !doc->is_object()) {
    Log::Error("Translations: " + std::string(source) + " is not a JSON object of texts");
    return std::nullopt;
  }
  Table table;
  for (const auto& [key, value] : doc->items()) {
    if (!value.is_string()) {
      Log::Error("Translations: " + std::string(source) + ": the text of \"" + key + "\" is not a string");
      return std::nullopt;
    }
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

}  // namespace engine

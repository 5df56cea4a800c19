/*
 * Picks a key, an environment and a variant out of a url's query, cutting it at each "&" and each
 * piece at its "=". The outputs are cleared first and filled as pieces are met, so a later key
 * replaces an earlier one. Values are taken as written, without percent decoding.
 */
#include "data/DeepLinkHelper.h"

#include <cctype>

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast is needed because tolower is undefined for most negative values, and a plain char
    // may be negative.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::optional<NakamaEnvironmentType> EnvironmentNamed(std::string_view name) {
  for (int t = 0; t <= 3; ++t) {
    auto type = static_cast<NakamaEnvironmentType>(t);
    if (SameIgnoringCase(name, ToString(type))) return type;
  }
  return std::nullopt;
}

}  // namespace

bool DeepLinkHelper::TryParseUrl(std::string_view url, std::string& verificationKey,
                                 std::optional<NakamaEnvironmentType>& environment, std::string& variant) {
  verificationKey.clear();
  environment.reset();
  variant.clear();
  size_t question = url.find('?');
  if (question == std::string_view::npos) return false;
  std::string_view query = url.substr(question + 1);
  // A second "?" ends the query, just as a second "=" below ends a value: "key=ab=c" gives "ab".
  query = query.substr(0, query.find('?'));
  while (true) {
    size_t amp = query.find('&');
    std::string_view piece = query.substr(0, amp);
    size_t eq = piece.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view value = piece.substr(eq + 1);
    value = value.substr(0, value.find('='));
    if (piece.starts_with("key")) {
      verificationKey = std::string(value);
    } else if (piece.starts_with("environment")) {
      // An unknown name leaves the environment found so far unchanged.
      if (std::optional<NakamaEnvironmentType> type = EnvironmentNamed(value)) environment = type;
    } else if (piece.starts_with("variant")) {
      variant = std::string(value);
    }
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  return !verificationKey.empty() && environment.has_value();
}

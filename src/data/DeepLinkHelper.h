#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/NakamaTypes.h"

// Reads the verification key, environment and variant out of a deep link
// ("...?key=K&environment=Dev&variant=V").
class DeepLinkHelper {
 public:
  // True when a key and an environment were found. A url without "?" or a piece without "="
  // ends the parse with false; what was found so far stays set.
  static bool TryParseUrl(std::string_view url, std::string& verificationKey,
                          std::optional<NakamaEnvironmentType>& environment, std::string& variant);
};

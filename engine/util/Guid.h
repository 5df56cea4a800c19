#pragma once

#include <string>
#include <string_view>

namespace engine {

class Guid {
 public:
  // A random (version 4) identifier in lower-case "8-4-4-4-12" hex form. Its generator is
  // seeded from the system's entropy, never from Random, so seeded sequences are not disturbed.
  static std::string NewGuid();
  // Exactly the 36-character hyphenated shape, hex digits of either case.
  static bool IsGuid(std::string_view text);
};

}  // namespace engine

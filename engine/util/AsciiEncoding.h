#pragma once

#include <string>
#include <string_view>

namespace engine {

// A 7-bit ASCII encoder over UTF-8 text: one byte per character, and a character outside ASCII
// becomes one "?" (not one per UTF-8 byte). A byte that starts no valid UTF-8 sequence also
// becomes one "?".
class AsciiEncoding {
 public:
  static std::string Encode(std::string_view utf8);
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// SHA-256 of a byte string, as 64 lower-case hex digits: for checking downloaded data against
// the digest its manifest names.
class Sha256 {
 public:
  static std::string Hex(std::string_view data);
};

}  // namespace engine

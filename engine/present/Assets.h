#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The read-only data we ship with the game (assets/ in the source tree). Paths are relative to
// Root(); one that is absolute or climbs out with ".." is refused with a log line.
class Assets {
 public:
  // Back to the built-in folder whenever a new App starts.
  static const std::string& Root();
  static void SetRoot(std::string path);

  static std::string Path(std::string_view relative);
  // The whole file; nullopt when it is missing, unreadable or the path is refused.
  static std::optional<std::string> ReadText(std::string_view relative);
  // The file's size in bytes, so that a reader can refuse a file too large for it before reading
  // it; nullopt when it is missing or the path is refused.
  static std::optional<uintmax_t> Size(std::string_view relative);
};

}  // namespace engine

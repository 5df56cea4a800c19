#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device's persistent data folder. Every path is relative to Root(); an absolute path or
// one with a ".." component is refused (logged, failure result) so callers can never write
// outside the folder. An empty path means the root itself.
class DataFolder {
 public:
  static void SetRoot(const std::string& path);
  static const std::string& Root();

  // Creates the folder and its parents; true when it exists afterwards.
  static bool CreateDirectory(std::string_view relative);
  static bool Exists(std::string_view relative);
  // The whole file; nullopt when it is missing or unreadable.
  static std::optional<std::string> ReadAllText(std::string_view relative);
  // Replaces the whole file atomically: a temporary file in the same folder is written, synced
  // and renamed over the target, so a crash leaves the old or the new content, never half.
  // The parent folder must exist.
  static bool WriteAllText(std::string_view relative, std::string_view text);
  // Removes a file or a folder with its contents; true when something was removed.
  static bool Delete(std::string_view relative);
  // Renames a file or folder, replacing an existing file at the target.
  static bool Move(std::string_view from, std::string_view to);
  // Names of the entries in a folder, sorted; empty when it is missing.
  static std::vector<std::string> List(std::string_view relativeDir);
};

}  // namespace engine

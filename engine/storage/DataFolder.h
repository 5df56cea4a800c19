#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device's persistent data folder. Every path is relative to Root(); an absolute path or
// one with a ".." component is refused (logged, failure result) so callers can never write
// outside the folder. An empty path means the root itself. The folder holds tokens and ids, so
// what it creates is readable by its owner only (folders 700, files 600).
class DataFolder {
 public:
  // A temporary file that a write interrupted by a crash left beside its target.
  struct InterruptedWrite {
    std::string temp;    // relative path of "<target>.tmp-<pid>-<n>"
    std::string target;  // relative path of the file it was to replace
  };

  // Creates an absolute folder and its missing parents, owner-only; false (with the reason in
  // `error`) when it cannot be made.
  static bool CreatePrivateFolder(const std::string& absolutePath, std::string* error);
  // An existing folder of this user that others may read (755, files 644, as older builds left
  // it) is made its owner's alone again, with what is in it. Entries of other users, links and
  // anything others may write are left as found (see OpenToOthers). How many were tightened.
  static int TightenPrivateFolder(const std::string& absolutePath);
  // Writes and removes a probe file: empty when the folder takes files, else the reason.
  static std::string WriteProblem(const std::string& absolutePath);
  // Marks the root as one that cannot be written: the start said so once, so failed writes are
  // not logged one by one any more.
  static void SetUnwritable(bool unwritable);
  static bool IsUnwritable();
  // Why a file (and the root it lies in) may hold what another user put there: not this user's,
  // or writable by its group or by others. nullopt when only this user can have written it.
  static std::optional<std::string> OpenToOthers(std::string_view relative);

  static void SetRoot(const std::string& path);
  static const std::string& Root();

  // Creates the folder and its parents; true when it exists afterwards.
  static bool CreateDirectory(std::string_view relative);
  static bool Exists(std::string_view relative);
  static bool IsDirectory(std::string_view relative);
  // Last change of a file or folder (nanoseconds of the file clock); nullopt when missing.
  static std::optional<int64_t> ModifiedTime(std::string_view relative);
  // The whole file; nullopt when it is missing or unreadable.
  static std::optional<std::string> ReadAllText(std::string_view relative);
  // Replaces the whole file atomically: a temporary file in the same folder is written, synced
  // and renamed over the target, so a crash leaves the old or the new content, never half.
  // The parent folder must exist. A file that already holds exactly these bytes is left as it
  // is (no write, no file sync; only its folder is synced).
  static bool WriteAllText(std::string_view relative, std::string_view text);
  // Appends to a file, creating it (owner-only) when missing.
  static bool AppendText(std::string_view relative, std::string_view text);
  // The temporary files of interrupted writes in a folder, oldest first; those of another
  // running process (still writing) are left out.
  static std::vector<InterruptedWrite> InterruptedWrites(std::string_view relativeDir);
  // Removes a file or a folder with its contents; true when something was removed.
  static bool Delete(std::string_view relative);
  // Renames a file or folder, replacing an existing file at the target.
  static bool Move(std::string_view from, std::string_view to);
  // Names of the entries in a folder, sorted; empty when it is missing.
  static std::vector<std::string> List(std::string_view relativeDir);
};

}  // namespace engine

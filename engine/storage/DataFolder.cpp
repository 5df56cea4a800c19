/*
 * Joins relative names to the root given to SetRoot and does the file work on the resulting path;
 * until a root is set, such names are refused. A whole-file write goes to a temporary name beside
 * its target, is synced and then renamed. That name carries the process id, by which
 * InterruptedWrites later tells leftovers from writes of other running processes. The calls that
 * take an absolute path skip Resolve, so they also work before SetRoot. The root, the unwritable
 * mark and the set of synced folders are shared by the whole process.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Function-local, so it is built at first use even when another static's constructor asks for it.
// Empty means that no root is set.
std::string& RootPath() {
  static std::string root;
  return root;
}

// The full path of a relative one, or nullopt (logged) when it would leave the data folder.
std::optional<fs::path> Resolve(std::string_view relative) {
  fs::path path(relative);
  if (RootPath().empty()) {
    Log::Error("DataFolder: no root set; refused \"" + std::string(relative) + "\"");
    return std::nullopt;
  }
  // An absolute right-hand side would make the join below drop the root, hence the first test. The
  // ".." test compares whole components: "a..b" passes, while "a/../b" is refused although it
  // would end up inside.
  bool escapes = path.has_root_path() || std::any_of(path.begin(), path.end(), [](const fs::path& part) {
                   return part == "..";
                 });
  if (escapes) {
    Log::Error("DataFolder: refused path outside the data folder: \"" + std::string(relative) + "\"");
    return std::nullopt;
  }
  // For an empty name the join only adds a separator: "/data" and "" give "/data/", the root
  // itself.
  return fs::path(RootPath()) / path;
}

// True for "", "." and the like: the data folder itself, which must not be deleted or moved.
bool IsRoot(std::string_view relative) {
  fs::path normal = fs::path(relative).lexically_normal();
  return normal.empty() || normal == ".";
}

bool& Unwritable() {
  static bool unwritable = false;
  return unwritable;
}

// Refusals by Resolve and IsRoot log directly, so they are still reported when the root is marked
// unwritable.
void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
  if (Unwritable()) return;
  Log::Error("DataFolder: " + std::string(what) + " " + path.string() + " failed: " + std::string(reason));
}

// A write may take only part of the bytes, so the rest is offered again until none is left. Empty
// text succeeds without a system call.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Folders this process has synced. Each of its own renames is followed by a sync of its folder,
// so once a folder is in here every rename in it, an earlier run's included, is on the disk.
std::unordered_set<std::string>& SyncedFolders() {
  static std::unordered_set<std::string> folders;
  return folders;
}

// The rename itself must reach the disk too.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Only a sync that succeeded is remembered; after a failure the next unchanged write to this
  // folder tries again.
  if (::fsync(fd) == 0) SyncedFolders().insert(folder.string());
  ::close(fd);
}

// True when the file already holds exactly `text` and is its owner's alone, as a write leaves it.
// Such a file reached its place by a rename after its bytes were synced: writing it again would
// cost a write and a file sync for nothing.
bool HoldsAlready(const fs::path& path, std::string_view text) {
  // A link at this path fails to open, so the caller goes on to write and its rename replaces the
  // link.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // The size is compared first, so a file of another length is never read. One with equal bytes
  // but mode 0644 counts as different, and the rewrite leaves it at 0600.
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0777) == 0600 &&
              static_cast<size_t>(st.st_size) == text.size();
  std::string held(same ? text.size() : 0, '\0');
  for (size_t at = 0; same && at < held.size();) {
    ssize_t n = ::read(fd, held.data() + at, held.size() - at);
    if (n < 0 && errno == EINTR) continue;
    // End of file before the expected size means the file shrank after fstat; it then counts as
    // different.
    if (n <= 0) same = false;
    at += n > 0 ? static_cast<size_t>(n) : 0;
  }
  ::close(fd);
  return same && held == text;
}

constexpr std::string_view kTempMarker = ".tmp-";

// The counter keeps names apart within the process and the id keeps processes apart: "a.txt" in
// process 812 gives "a.txt.tmp-812-0", then "a.txt.tmp-812-1". Being in the target's folder, the
// file can be renamed over it without crossing file systems.
std::string TempName(const fs::path& target) {
  static std::atomic<int> counter{0};
  return target.string() + std::string(kTempMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The process id of a temporary file name "<target>.tmp-<pid>-<n>", or -1 when it is not one.
long TempPid(const std::string& name, std::string* target) {
  // The last marker counts, so a target whose own name contains one still parses:
  // "a.tmp-1-2.tmp-812-0" gives target "a.tmp-1-2" and id 812.
  size_t at = name.rfind(kTempMarker);
  if (at == std::string::npos || at == 0) return -1;
  std::string_view rest = std::string_view(name).substr(at + kTempMarker.size());
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return -1;
  auto digits = [](std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; };
  // At most nine digits are taken as an id, so stol below cannot overflow even a 32-bit long. The
  // target is set only once the whole name has passed.
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return -1;
  *target = name.substr(0, at);
  return std::stol(std::string(rest.substr(0, dash)));
}

// Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does but
// belongs to someone else. Zero and negative ids would address process groups, so they are
// excluded first.
bool ProcessRuns(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// Folders the game creates are its owner's alone; existing ones are left as they are.
bool MakeFolders(const fs::path& path, std::error_code& ec) {
  std::vector<fs::path> missing;
  // Climbs from the wanted folder to the first existing ancestor; the loop below then creates the
  // missing ones from the top down. The parent of "/" is "/" itself, hence the break.
  for (fs::path p = path; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST is no failure: another process may have been quicker, and "a/b/" is collected as both
    // "a/b/" and "a/b", so its second mkdir finds the folder there.
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      ec = std::error_code(errno, std::generic_category());
      return false;
    }
  }
  // Errors left by the existence checks are dropped. A false result with no error code then means
  // that something other than a folder has the name, which callers report as a file in the way.
  ec.clear();
  return fs::is_directory(path, ec);
}

}  // namespace

bool DataFolder::CreatePrivateFolder(const std::string& absolutePath, std::string* error) {
  std::error_code ec;
  if (MakeFolders(fs::path(absolutePath), ec)) return true;
  if (error) *error = ec ? ec.message() : "a file is in the way";
  return false;
}

int DataFolder::TightenPrivateFolder(const std::string& absolutePath) {
  int tightened = 0;
  // lstat: links are not followed, so nothing outside the folder is changed.
  auto tighten = [&tightened](const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return;
    mode_t mode = st.st_mode & 07777;
    // 0755 has no write bit for others and becomes 0700, and 0644 becomes 0600. 0775 has the
    // group's write bit (0775 & 022 = 020) and is left alone.
    if ((mode & 022) != 0 || (mode & 077) == 0) return;  // open to writers: left for OpenToOthers to report
    if (::chmod(path.c_str(), mode & ~static_cast<mode_t>(077)) == 0) ++tightened;
  };
  std::error_code ec;
  tighten(absolutePath);
  for (fs::recursive_directory_iterator it(absolutePath, ec), end; !ec && it != end; it.increment(ec)) {
    tighten(it->path());
  }
  return tightened;
}

std::string DataFolder::WriteProblem(const std::string& absolutePath) {
  constexpr std::string_view kProbe = ".write-probe";
  // A probe of a run killed in the middle of it.
  std::error_code ec;
  for (fs::directory_iterator it(absolutePath, ec), end; !ec && it != end; it.increment(ec)) {
    std::string target;
    long pid = TempPid(it->path().filename().string(), &target);
    if (pid > 0 && target == kProbe && !ProcessRuns(pid)) fs::remove(it->path(), ec);
  }
  // The probe is named like a temporary file, so that the loop above can recognise one left by a
  // process that no longer runs.
  fs::path probe = fs::path(absolutePath) / (std::string(kProbe) + std::string(kTempMarker) + std::to_string(::getpid()) + "-0");
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  // Creating the file is not proof enough: a full disk can accept a new name and still refuse the
  // bytes.
  bool written = WriteAll(fd, "probe");
  // Kept now, because close and unlink may change errno.
  int error = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return written ? std::string() : std::strerror(error);
}

// Only quiets LogFailure; writes are still attempted and still return their result.
void DataFolder::SetUnwritable(bool unwritable) { Unwritable() = unwritable; }

bool DataFolder::IsUnwritable() { return Unwritable(); }

std::optional<std::string> DataFolder::OpenToOthers(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  if (!path) return "it is outside the data folder";
  // The root is checked too, since whoever may write to a folder can replace the files in it.
  // Being readable by others is no objection: 0644 passes, 0664 does not.
  for (const fs::path& p : {fs::path(RootPath()), *path}) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) continue;  // a missing file holds nothing
    if (st.st_uid != ::geteuid()) return p.string() + " belongs to user " + std::to_string(st.st_uid);
    if ((st.st_mode & 022) != 0) return p.string() + " may be written by other users";
  }
  return std::nullopt;
}

// Neither creates nor checks the folder.
void DataFolder::SetRoot(const std::string& path) { RootPath() = path; }

const std::string& DataFolder::Root() { return RootPath(); }

bool DataFolder::CreateDirectory(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  if (!path) return false;
  std::error_code ec;
  if (MakeFolders(*path, ec)) return true;
  LogFailure("create directory", *path, ec ? ec.message() : "a file is in the way");
  return false;
}

bool DataFolder::Exists(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  std::error_code ec;
  return path && fs::exists(*path, ec);
}

bool DataFolder::IsDirectory(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  std::error_code ec;
  return path && fs::is_directory(*path, ec);
}

// The file clock's epoch is not fixed by the language, so these values are for comparing with each
// other, not for showing as dates.
std::optional<int64_t> DataFolder::ModifiedTime(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  std::error_code ec;
  if (!path) return std::nullopt;
  fs::file_time_type time = fs::last_write_time(*path, ec);
  if (ec) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  if (!path) return std::nullopt;
  std::error_code ec;
  // Missing files and folders end here without a log line; only a file that is there but cannot be
  // read is reported.
  if (!fs::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit on `text`, not on `in`, so it passes this test and gives an
  // empty string.
  if (!in.good() && !in.eof()) {
    LogFailure("read", *path, "read error");
    return std::nullopt;
  }
  return std::move(text).str();
}

bool DataFolder::WriteAllText(std::string_view relative, std::string_view text) {
  std::optional<fs::path> path = Resolve(relative);
  if (!path) return false;
  if (HoldsAlready(*path, text)) {
    // A writer killed between its rename and its folder sync left the rename unsynced; this
    // folder sync (once a run) makes it last as a new write would have.
    if (!SyncedFolders().contains(path->parent_path().string())) SyncFolder(path->parent_path());
    return true;
  }
  std::string temp = TempName(*path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogFailure("write", *path, std::strerror(errno));
    return false;
  }
  // The bytes must be on the disk before the rename; otherwise a crash could leave the target's
  // name on a file without its content.
  bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  std::string reason = written ? "" : std::strerror(errno);
  // close stands first so that the descriptor is released even when the write failed.
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temp.c_str(), path->c_str()) == 0) {
    SyncFolder(path->parent_path());
    return true;
  }
  // An empty reason means that the bytes were written and synced but close or rename failed, so
  // errno still holds the cause.
  LogFailure("write", *path, reason.empty() ? std::strerror(errno) : reason);
  ::unlink(temp.c_str());
  return false;
}

// Adds straight to the file, without temporary file or sync, so a crash or a failed write can
// leave part of the text at the end. The mode applies only when the file is created.
bool DataFolder::AppendText(std::string_view relative, std::string_view text) {
  std::optional<fs::path> path = Resolve(relative);
  if (!path) return false;
  int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogFailure("append to", *path, std::strerror(errno));
    return false;
  }
  bool written = WriteAll(fd, text);
  std::string reason = written ? "" : std::strerror(errno);
  if (::close(fd) != 0 && written) {
    written = false;
    reason = std::strerror(errno);
  }
  if (!written) LogFailure("append to", *path, reason);
  return written;
}

std::vector<DataFolder::InterruptedWrite> DataFolder::InterruptedWrites(std::string_view relativeDir) {
  std::vector<std::pair<fs::file_time_type, InterruptedWrite>> found;
  std::optional<fs::path> dir = Resolve(relativeDir);
  std::error_code ec;
  if (!dir || !fs::is_directory(*dir, ec)) return {};
  fs::path prefix(relativeDir);
  for (const fs::directory_entry& entry : fs::directory_iterator(*dir, ec)) {
    std::string name = entry.path().filename().string();
    std::string target;
    long pid = TempPid(name, &target);
    // A file with this process's own id is listed too: WriteAllText renames or unlinks its file
    // before it returns, so one found between writes comes from an earlier process with the same
    // id. Call this while no write of this process is under way.
    if (pid < 0 || (pid != ::getpid() && ProcessRuns(pid))) continue;
    std::error_code timeError;
    fs::file_time_type time = fs::last_write_time(entry.path(), timeError);
    // Both paths keep the caller's folder in front, so they can go straight back into Move or
    // Delete: "saves" with "a.tmp-812-0" gives "saves/a.tmp-812-0" and "saves/a".
    found.push_back({time, {(prefix / name).string(), (prefix / target).string()}});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.temp < b.second.temp;
  });
  std::vector<InterruptedWrite> writes;
  for (auto& [time, write] : found) writes.push_back(std::move(write));
  return writes;
}

bool DataFolder::Delete(std::string_view relative) {
  std::optional<fs::path> path = Resolve(relative);
  if (!path) return false;
  if (IsRoot(relative)) {
    Log::Error("DataFolder: refused to delete the data folder itself");
    return false;
  }
  std::error_code ec;
  std::uintmax_t removed = fs::remove_all(*path, ec);
  if (ec) LogFailure("delete", *path, ec.message());
  // On an error remove_all returns the largest unsigned value, so the count alone would look like
  // success. A missing path gives 0 without an error: false, and nothing logged.
  return !ec && removed > 0;
}

// Both names are resolved before either is judged, so two bad paths are both logged. A non-empty
// folder at the target makes the rename fail.
bool DataFolder::Move(std::string_view from, std::string_view to) {
  std::optional<fs::path> source = Resolve(from);
  std::optional<fs::path> target = Resolve(to);
  if (!source || !target) return false;
  if (IsRoot(from) || IsRoot(to)) {
    Log::Error("DataFolder: refused to move the data folder itself");
    return false;
  }
  std::error_code ec;
  fs::rename(*source, *target, ec);
  if (ec) LogFailure("move", *source, ec.message());
  return !ec;
}

// Gives bare names, temporary files included. A refused path and a missing folder both look like
// an empty one.
std::vector<std::string> DataFolder::List(std::string_view relativeDir) {
  std::vector<std::string> names;
  std::optional<fs::path> path = Resolve(relativeDir);
  std::error_code ec;
  if (!path || !fs::is_directory(*path, ec)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(*path, ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine

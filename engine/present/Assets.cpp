/*
 * Resolves names against a root folder and reads files from it. Size and ReadText first pass the
 * name through Refused, then join it to the root with Path, and answer nullopt on failure. The
 * root lives in RootPath, which both Root and SetRoot go through.
 */
#include "engine/present/Assets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/present/AppSession.h"

#ifndef ORBILUNE_ASSETS_DIR
#define ORBILUNE_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string& RootPath() {
  static AppSession session;
  static std::string root = ORBILUNE_ASSETS_DIR;
  // The reset happens on the first use in a new run, before SetRoot assigns, so a root set during
  // that run is kept.
  if (session.Begin()) root = ORBILUNE_ASSETS_DIR;
  return root;
}

bool Escapes(const fs::path& path) {
  // Joining an absolute path would replace the root, so one is refused. Any ".." part counts, even
  // in "a/../b", which would end up inside.
  return path.has_root_path() || std::any_of(path.begin(), path.end(), [](const fs::path& p) { return p == ".."; });
}

bool Refused(std::string_view relative) {
  if (!Escapes(fs::path(relative))) return false;
  Log::Error("Assets: refused path outside the assets folder: \"" + std::string(relative) + "\"");
  return true;
}
}  // namespace

const std::string& Assets::Root() { return RootPath(); }
void Assets::SetRoot(std::string path) { RootPath() = std::move(path); }

std::string Assets::Path(std::string_view relative) { return (fs::path(Root()) / fs::path(relative)).string(); }

std::optional<uintmax_t> Assets::Size(std::string_view relative) {
  if (Refused(relative)) return std::nullopt;
  std::error_code error;
  const std::string path = Path(relative);
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
  if (Refused(relative)) return std::nullopt;
  const std::string path = Path(relative);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  // Plain stdio: every start reads its tables here, and a stream pair cost several times the read.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  // fread returns 0 both at the end and on an error; ferror tells them apart, so a partly read
  // file is not returned.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

}  // namespace engine

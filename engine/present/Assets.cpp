#include "engine/present/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  if (session.Begin()) root = ORBILUNE_ASSETS_DIR;
  return root;
}

bool Escapes(const fs::path& path) {
  return path.has_root_path() || std::any_of(path.begin(), path.end(), [](const fs::path& p) { return p == ".."; });
}
}  // namespace

const std::string& Assets::Root() { return RootPath(); }
void Assets::SetRoot(std::string path) { RootPath() = std::move(path); }

std::string Assets::Path(std::string_view relative) { return (fs::path(Root()) / fs::path(relative)).string(); }

std::optional<std::string> Assets::ReadText(std::string_view relative) {
  if (Escapes(fs::path(relative))) {
    Log::Error("Assets: refused path outside the assets folder: \"" + std::string(relative) + "\"");
    return std::nullopt;
  }
  std::error_code error;
  if (!fs::is_regular_file(Path(relative), error)) return std::nullopt;
  std::ifstream in(Path(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace engine

#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"

// Shared by the fuzz targets of the outside-data loaders.
namespace fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// A data folder of the fuzz run's own, removed at exit. In memory where the system has a
// memory file system, since every save is synced to the disk.
inline const std::filesystem::path& Folder() {
  static struct Holder {
    std::filesystem::path path;
    Holder() {
      std::error_code ec;
      std::filesystem::path base =
          std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
      std::string pattern = (base / "orbilune-fuzz-XXXXXX").string();
      path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Holder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } holder;
  return holder.path;
}

// One engine for the whole run, on the fuzz data folder; refused inputs log error lines, which
// are kept out of the output.
inline engine::App& App() {
  static std::unique_ptr<engine::App> app = [] {
    engine::Log::SetPrintLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    return std::make_unique<engine::App>(
        engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = Folder().string()});
  }();
  return *app;
}

}  // namespace fuzz

#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"

// The orbilune program of this build, for the tests that run it as a player starts it.
namespace BuiltProgram {

// Next to the tests folder of the build; empty when it is not built.
inline std::filesystem::path Path() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::filesystem::path program = self.parent_path().parent_path() / "orbilune";
  return std::filesystem::exists(program) ? program : std::filesystem::path();
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The backend (and time server) the program started on the data folder talks to.
inline void PointBackendAt(const std::filesystem::path& data, int port) {
  nlohmann::json settings = {{"scheme", "http"},           {"host", "127.0.0.1"},      {"port", port},
                             {"timeServerScheme", "http"}, {"timeServerHost", "127.0.0.1"},
                             {"timeServerPort", port},     {"requestTimeoutSeconds", 2}};
  std::ofstream(data / "backend.json") << settings.dump();
}

}  // namespace BuiltProgram

// A test that runs the built program on a data folder of its own; skipped when it is not built.
class BuiltProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program = BuiltProgram::Path();
    if (program.empty()) GTEST_SKIP() << "the orbilune program is not built next to the tests";
    data = dir.path() / "data";
    std::filesystem::create_directories(data);
  }

  std::filesystem::path program;
  TempDir dir;
  std::filesystem::path data;
};

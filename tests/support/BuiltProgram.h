#pragma once

#include <fcntl.h>
#include <spawn.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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

// Starts `program` with `args` and the environment `envp`; its standard output and error go to
// the files `out` and `err` (created or emptied). The process id, or -1 when it cannot start.
inline pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& out,
                   const std::string& err, char* const* envp) {
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&files);
  return rc == 0 ? pid : -1;
}

// The backend (and time server) the program started on the data folder talks to.
inline void PointBackendAt(const std::filesystem::path& data, int port) {
  nlohmann::json settings = {{"scheme", "http"},           {"host", "127.0.0.1"},      {"port", port},
                             {"timeServerScheme", "http"}, {"timeServerHost", "127.0.0.1"},
                             {"timeServerPort", port},     {"requestTimeoutSeconds", 2}};
  std::ofstream(data / "backend.json") << settings.dump();
  // Only a file no other user can write is used.
  std::filesystem::permissions(data / "backend.json",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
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

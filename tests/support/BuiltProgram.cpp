/*
 * Finds the orbilune program one folder above the running test's own folder, giving an empty path
 * when that fails, and reads whole files byte for byte.
 */
#include "support/BuiltProgram.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

fs::path BuiltProgram() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  fs::path program = self.parent_path().parent_path() / "orbilune";
  return fs::exists(program, ec) ? program : fs::path();
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

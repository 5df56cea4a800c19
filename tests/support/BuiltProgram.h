#pragma once

#include <filesystem>
#include <string>

// The orbilune program of this build, next to the tests folder; empty when it is not built.
std::filesystem::path BuiltProgram();
// The whole file, empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

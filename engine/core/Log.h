#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The one log of the program. Lines go to stderr at or above the print level and are
// kept in memory so that tests can read what was said.
class Log {
 public:
  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static void SetPrintLevel(LogLevel level);
  static const std::vector<LogEntry>& Entries();
  static bool Contains(std::string_view text);
  static int Count(std::string_view text);
  static void Clear();
};

}  // namespace engine

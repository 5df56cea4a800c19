#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Exception: an error raised and caught, kept apart from plain errors so a reader of the log
// can tell them; it prints with the errors.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

struct LogEntry {
  LogLevel level;
  std::string message;
  // The scene object or asset the entry points at, if any; reads null once it is gone.
  Ref<Object> context = {};
};

// A subsystem's name on its lines: each is written "[name] " + message. Subsystems with a level
// filter of their own (the account layer's, the framework's) write through a tag.
struct LogTag {
  std::string_view name;
  std::string Prefix() const;
};

// The one log of the program. Lines go to stderr at or above the print level and are
// kept in memory so that tests can read what was said.
class Log {
 public:
  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message, const Object* context = nullptr);
  // The same, written "[tag] " + message.
  static void Debug(LogTag tag, std::string_view message);
  static void Info(LogTag tag, std::string_view message);
  static void Warning(LogTag tag, std::string_view message);
  static void Error(LogTag tag, std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  static void Write(LogLevel level, std::string_view message, const Object* context);
  static void Write(LogLevel level, LogTag tag, std::string_view message, const Object* context = nullptr);

  static void SetPrintLevel(LogLevel level);
  static const std::vector<LogEntry>& Entries();
  static bool Contains(std::string_view text);
  static int Count(std::string_view text);
  static void Clear();
};

}  // namespace engine

#pragma once

#include <string_view>

// The account layer's levelled front to engine::Log: its lines carry the tag "Nakama" and pass
// at or above the chosen level.
class NakamaLog {
 public:
  enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

  static inline LogLevel logLevel = LogLevel::Info;

  static void LogInfo(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};

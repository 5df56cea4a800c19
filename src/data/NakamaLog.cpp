#include "data/NakamaLog.h"

#include <string>

#include "engine/core/Log.h"

namespace {
std::string Prefixed(std::string_view text) { return "[Nakama] " + std::string(text); }
}  // namespace

void NakamaLog::LogInfo(std::string_view text) {
  if (logLevel <= LogLevel::Info) engine::Log::Info(Prefixed(text));
}

void NakamaLog::LogWarning(std::string_view text) {
  if (logLevel <= LogLevel::Warning) engine::Log::Warning(Prefixed(text));
}

void NakamaLog::LogError(std::string_view text) {
  if (logLevel <= LogLevel::Error) engine::Log::Error(Prefixed(text));
}

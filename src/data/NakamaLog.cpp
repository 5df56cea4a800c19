/*
 * Passes a line to the engine's log when its severity is at least logLevel: at Warning the info
 * lines are dropped, and None silences all three methods.
 */
#include "data/NakamaLog.h"

#include "engine/core/Log.h"

namespace {
constexpr engine::LogTag kTag{"Nakama"};
}  // namespace

void NakamaLog::LogInfo(std::string_view text) {
  if (logLevel <= LogLevel::Info) engine::Log::Write(engine::LogLevel::Info, kTag, text);
}

void NakamaLog::LogWarning(std::string_view text) {
  if (logLevel <= LogLevel::Warning) engine::Log::Write(engine::LogLevel::Warning, kTag, text);
}

void NakamaLog::LogError(std::string_view text) {
  if (logLevel <= LogLevel::Error) engine::Log::Write(engine::LogLevel::Error, kTag, text);
}

#include "framework/log/GameLog.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"

GameLogLevel GameLog::_logLevel = GameLogLevel::Info;

struct GameLogStartup {
  static void Run() { GameLog::Initialize(); }
};

namespace {
const int kStartupHook = engine::StartupHooks::Add(&GameLogStartup::Run);

void Write(engine::LogLevel kind, const std::string& text, const engine::Object* context) {
  engine::Log::Write(kind, text, context);
}
}  // namespace

void GameLog::Initialize() {
  (void)kStartupHook;
  _logLevel = engine::Application::isDebugBuild() ? GameLogLevel::Info : GameLogLevel::Warning;
}

bool GameLog::Passes(GameLogLevel severity) {
  return _logLevel != GameLogLevel::Disabled && static_cast<int>(_logLevel) <= static_cast<int>(severity);
}

std::string GameLog::GetString(const GameLogMessage& message) { return message.Text(); }

std::string GameLog::GetTagText(const GameLogTag& tag) { return "[" + std::string(tag.text()) + "] "; }

std::string GameLog::GetColoredText(engine::Color /*color*/, std::string_view text) { return std::string(text); }

void GameLog::SetLogLevel(GameLogLevel logLevel) { _logLevel = logLevel; }

GameLogLevel GameLog::GetLogLevel() { return _logLevel; }

void GameLog::Log(const GameLogMessage& message, const engine::Object* context) {
  if (!Passes(GameLogLevel::Info)) return;
  Write(engine::LogLevel::Info, GetString(message), context);
}

void GameLog::Log(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context) {
  if (!Passes(GameLogLevel::Info)) return;
  Write(engine::LogLevel::Info, GetTagText(tag) + GetString(message), context);
}

void GameLog::LogWarning(const GameLogMessage& message, const engine::Object* context) {
  if (!Passes(GameLogLevel::Warning)) return;
  Write(engine::LogLevel::Warning, GetString(message), context);
}

void GameLog::LogWarning(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context) {
  if (!Passes(GameLogLevel::Warning)) return;
  Write(engine::LogLevel::Warning, GetTagText(tag) + GetString(message), context);
}

void GameLog::LogError(const GameLogMessage& message, const engine::Object* context) {
  if (!Passes(GameLogLevel::Error)) return;
  Write(engine::LogLevel::Error, GetString(message), context);
}

void GameLog::LogError(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context) {
  if (!Passes(GameLogLevel::Error)) return;
  Write(engine::LogLevel::Error, GetTagText(tag) + GetString(message), context);
}

void GameLog::LogException(const std::exception& exception, const engine::Object* context) {
  if (!Passes(GameLogLevel::Error)) return;
  Write(engine::LogLevel::Exception, exception.what(), context);
}

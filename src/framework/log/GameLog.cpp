/*
 * Filters log calls by one process-wide level and forwards those that pass to engine::Log. The
 * message and tag forms go through Emit, which makes the text only after the level check;
 * LogException does its own check and writes directly. A startup hook, registered during static
 * initialisation, sets the level from the build type.
 */
#include "framework/log/GameLog.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"

// Constant-initialised, so it is readable before any dynamic initialiser runs; calls made before
// the startup hook are filtered at Info.
GameLogLevel GameLog::_logLevel = GameLogLevel::Info;

// A friend of GameLog, which lets the hook reach the private Initialize through a plain function.
struct GameLogStartup {
  static void Run() { GameLog::Initialize(); }
};

namespace {
const int kStartupHook = engine::StartupHooks::Add(&GameLogStartup::Run);
}  // namespace

void GameLog::Initialize() {
  (void)kStartupHook;
  // Replaces whatever level was set earlier, so a SetLogLevel call made before the hook runs is
  // lost.
  _logLevel = engine::Application::isDebugBuild() ? GameLogLevel::Info : GameLogLevel::Warning;
}

bool GameLog::Passes(GameLogLevel severity) {
  // At level Warning (1), Info (0) is dropped because 1 <= 0 is false, while Error (2) passes.
  return _logLevel != GameLogLevel::Disabled && static_cast<int>(_logLevel) <= static_cast<int>(severity);
}

std::string GameLog::GetString(const GameLogMessage& message) { return message.Text(); }

std::string GameLog::GetTagText(const GameLogTag& tag) { return engine::LogTag{tag.text()}.Prefix(); }

std::string GameLog::GetColoredText(engine::Color /*color*/, std::string_view text) { return std::string(text); }

void GameLog::SetLogLevel(GameLogLevel logLevel) { _logLevel = logLevel; }

GameLogLevel GameLog::GetLogLevel() { return _logLevel; }

// The severity decides whether the entry passes; kind is what the engine's log receives. A null
// tag pointer selects the untagged form.
void GameLog::Emit(GameLogLevel severity, engine::LogLevel kind, const GameLogTag* tag, const GameLogMessage& message,
                   const engine::Object* context) {
  if (!Passes(severity)) return;  // dropped before any text is made
  if (tag) {
    engine::Log::Write(kind, engine::LogTag{tag->text()}, GetString(message), context);
  } else {
    engine::Log::Write(kind, GetString(message), context);
  }
}

void GameLog::Log(const GameLogMessage& message, const engine::Object* context) {
  Emit(GameLogLevel::Info, engine::LogLevel::Info, nullptr, message, context);
}
void GameLog::Log(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context) {
  Emit(GameLogLevel::Info, engine::LogLevel::Info, &tag, message, context);
}
void GameLog::LogWarning(const GameLogMessage& message, const engine::Object* context) {
  Emit(GameLogLevel::Warning, engine::LogLevel::Warning, nullptr, message, context);
}
void GameLog::LogWarning(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context) {
  Emit(GameLogLevel::Warning, engine::LogLevel::Warning, &tag, message, context);
}
void GameLog::LogError(const GameLogMessage& message, const engine::Object* context) {
  Emit(GameLogLevel::Error, engine::LogLevel::Error, nullptr, message, context);
}
void GameLog::LogError(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context) {
  Emit(GameLogLevel::Error, engine::LogLevel::Error, &tag, message, context);
}

void GameLog::LogException(const std::exception& exception, const engine::Object* context) {
  // Filtered as an Error, though written with the engine's own Exception kind.
  if (!Passes(GameLogLevel::Error)) return;
  engine::Log::Write(engine::LogLevel::Exception, exception.what(), context);
}

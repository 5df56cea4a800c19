#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "framework/log/GameLogLevel.h"
#include "framework/log/GameLogMessage.h"

namespace engine {
class Object;
}

// The framework's levelled, tagged front to engine::Log (not a second log). One process-wide
// level filters every call; the tagged forms write "[tag] message". A message is turned into
// text only when it passes. `context` is the scene object or asset the entry points at.
//
// Note on overloads: Log("tag", nullptr) reads as an untagged "tag" with no context; write a
// null message with a tag as Log("tag", static_cast<const char*>(nullptr)).
class GameLog {
 public:
  static void Log(const GameLogMessage& message, const engine::Object* context = nullptr);
  static void Log(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context = nullptr);
  static void LogWarning(const GameLogMessage& message, const engine::Object* context = nullptr);
  static void LogWarning(const GameLogTag& tag, const GameLogMessage& message,
                         const engine::Object* context = nullptr);
  static void LogError(const GameLogMessage& message, const engine::Object* context = nullptr);
  static void LogError(const GameLogTag& tag, const GameLogMessage& message, const engine::Object* context = nullptr);
  static void LogException(const std::exception& exception, const engine::Object* context = nullptr);

  // "[" + tag + "] "; a null tag is the empty text.
  static std::string GetTagText(const GameLogTag& tag);
  // The text as given: colours are not applied and no markup is added.
  static std::string GetColoredText(engine::Color color, std::string_view text);

  static void SetLogLevel(GameLogLevel logLevel);
  static GameLogLevel GetLogLevel();

 private:
  friend struct GameLogStartup;
  // Info in a development build, Warning in a release build; runs before the first scene.
  static void Initialize();
  static bool Passes(GameLogLevel severity);
  static void Emit(GameLogLevel severity, engine::LogLevel kind, const GameLogTag* tag, const GameLogMessage& message,
                   const engine::Object* context);
  static std::string GetString(const GameLogMessage& message);

  static GameLogLevel _logLevel;
};

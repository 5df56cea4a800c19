/*
 * Every logging call ends in the one Write that takes a context, which prints the line if its
 * level is high enough and stores it whatever its level. Searches and counts read the stored
 * entries, so they also see lines that were not printed. All of it shares one state, built on
 * first use and changed without a lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr size_t kMaxKept = 20000;

struct LogState {
  std::vector<LogEntry> entries;
  // The environment is read once, when the state is first used; SetPrintLevel replaces the result
  // afterwards.
  LogLevel printLevel = std::getenv("ORBILUNE_TEST") ? LogLevel::Error : LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

}  // namespace

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Debug(LogTag tag, std::string_view message) { Write(LogLevel::Debug, tag, message); }
void Log::Info(LogTag tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
void Log::Warning(LogTag tag, std::string_view message) { Write(LogLevel::Warning, tag, message); }
void Log::Error(LogTag tag, std::string_view message) { Write(LogLevel::Error, tag, message); }

void Log::Exception(std::string_view message, const Object* context) {
  Write(LogLevel::Exception, message, context);
}

void Log::Write(LogLevel level, std::string_view message) { Write(level, message, nullptr); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  LogState& s = State();
  if (level >= s.printLevel) {
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  // Keep memory bounded in long headless runs: drop the older half.
  if (s.entries.size() >= kMaxKept) {
    // At 20000 entries the oldest 10000 go, and the new one makes 10001. Positions and references
    // taken from Entries() do not survive this.
    s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxKept / 2);
  }
  s.entries.push_back({level, std::string(message), Ref<Object>(const_cast<Object*>(context))});
}

std::string LogTag::Prefix() const {
  std::string prefix;
  // The 3 covers both brackets and the space: a tag "net" gives the six characters "[net] ".
  prefix.reserve(name.size() + 3);
  prefix += '[';
  prefix += name;
  prefix += "] ";
  return prefix;
}

void Log::Write(LogLevel level, LogTag tag, std::string_view message, const Object* context) {
  // The tag becomes part of the stored message, so a search can find it too.
  std::string line = tag.Prefix();
  line += message;
  Write(level, line, context);
}

void Log::SetPrintLevel(LogLevel level) { State().printLevel = level; }

const std::vector<LogEntry>& Log::Entries() { return State().entries; }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

// Counts entries, not occurrences: text found twice in one message adds one, and empty text
// matches every entry.
int Log::Count(std::string_view text) {
  int n = 0;
  for (const LogEntry& e : State().entries) {
    if (e.message.find(text) != std::string::npos) ++n;
  }
  return n;
}

void Log::Clear() { State().entries.clear(); }

}  // namespace engine

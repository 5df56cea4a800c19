/*
 * Checks which GameLog calls reach the engine log and with what kind, text and context object. The
 * tests write through GameLog and read the result back from engine::Log::Entries(). Both the level
 * and the engine log are shared static state, so a test that writes first sets the level, directly
 * or through the start-up hooks, and clears old entries. The last test checks returned strings and
 * writes nothing.
 */
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "framework/log/GameLog.h"
#include "support/EngineTest.h"

using engine::Log;
using engine::LogLevel;

namespace {

class GameLogTest : public EngineTest {
 protected:
  // The levelled calls in one go: which of them reached the engine log, as kinds.
  static std::vector<LogLevel> WriteOneOfEach() {
    // Without this, entries from an earlier call would be counted among the kinds returned.
    Log::Clear();
    GameLog::Log("info");
    GameLog::LogWarning("warning");
    GameLog::LogError("error");
    // The exception is passed as a value and never thrown, so no try block is needed.
    GameLog::LogException(std::runtime_error("exception"));
    std::vector<LogLevel> kinds;
    for (const auto& e : Log::Entries()) kinds.push_back(e.level);
    return kinds;
  }
};

TEST_F(GameLogTest, StartUpSetsTheLevelByBuildKind) {
  engine::Application::SetDebugBuild(false);
  // The level is chosen when the hooks run, not on each call, so they must run again after the
  // build kind changes.
  engine::StartupHooks::Run();
  EXPECT_EQ(GameLog::GetLogLevel(), GameLogLevel::Warning);
  EXPECT_EQ(WriteOneOfEach(), (std::vector{LogLevel::Warning, LogLevel::Error, LogLevel::Exception}))
      << "a release build drops information";

  engine::Application::SetDebugBuild(true);
  engine::StartupHooks::Run();
  EXPECT_EQ(GameLog::GetLogLevel(), GameLogLevel::Info);
  EXPECT_EQ(WriteOneOfEach(), (std::vector{LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}));
}

TEST_F(GameLogTest, EachLevelLetsThroughWhatIsAtOrAboveIt) {
  struct Case {
    GameLogLevel level;
    std::vector<LogLevel> written;
  };
  // Exceptions have no level of their own here: they pass at Error and are stopped only by
  // Disabled.
  const Case cases[] = {
      {GameLogLevel::Info, {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}},
      {GameLogLevel::Warning, {LogLevel::Warning, LogLevel::Error, LogLevel::Exception}},
      {GameLogLevel::Error, {LogLevel::Error, LogLevel::Exception}},
      {GameLogLevel::Disabled, {}},
  };
  for (const Case& c : cases) {
    GameLog::SetLogLevel(c.level);
    // A scoped enum has no stream output of its own, hence the cast to a number for the message.
    EXPECT_EQ(WriteOneOfEach(), c.written) << "level " << static_cast<int>(c.level);
  }
}

TEST_F(GameLogTest, TaggedTextAndTheContextReachTheEngineLog) {
  GameLog::SetLogLevel(GameLogLevel::Info);
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  // One call with the single entry it should produce; context is null where the call passes none.
  struct Case {
    std::function<void()> call;
    LogLevel kind;
    std::string text;
    const engine::Object* context;
  };
  // The casts make a null pointer count as text. A null message is written as "Null" and a null
  // tag as empty brackets, while an object given as the message is written by its name, here
  // "Screen".
  const Case cases[] = {
      {[] { GameLog::Log("UI", "opened"); }, LogLevel::Info, "[UI] opened", nullptr},
      {[&] { GameLog::LogWarning("UI", "late", screen); }, LogLevel::Warning, "[UI] late", screen},
      {[] { GameLog::LogError("UI", 42); }, LogLevel::Error, "[UI] 42", nullptr},
      {[] { GameLog::Log("UI", static_cast<const char*>(nullptr)); }, LogLevel::Info, "[UI] Null", nullptr},
      {[] { GameLog::LogWarning(static_cast<const char*>(nullptr), "no tag"); }, LogLevel::Warning, "[] no tag",
       nullptr},
      {[] { GameLog::Log(nullptr); }, LogLevel::Info, "Null", nullptr},
      {[&] { GameLog::LogError(screen, screen); }, LogLevel::Error, "Screen", screen},
      {[&] { GameLog::LogException(std::out_of_range("index 9"), screen); }, LogLevel::Exception, "index 9", screen},
  };
  for (const Case& c : cases) {
    Log::Clear();
    c.call();
    // Stops the test if nothing was written, since the next line reads entry 0.
    ASSERT_EQ(Log::Entries().size(), 1u) << c.text;
    const auto& e = Log::Entries()[0];
    EXPECT_EQ(e.level, c.kind) << c.text;
    EXPECT_EQ(e.message, c.text);
    EXPECT_EQ(e.context.Get(), c.context) << c.text;
  }
}

// A device language that writes numbers with a decimal comma.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(GameLogTest, NumbersKeepAPointUnderADecimalComma) {
  GameLog::SetLogLevel(GameLogLevel::Info);
  // The new locale owns the facet and deletes it, so the bare new needs no delete. The call
  // returns the old global locale, kept for restoring.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  Log::Clear();
  GameLog::Log("Scroll", 1.5);
  // Repeats 1.5 as a float, so both floating-point types are covered.
  GameLog::Log("Scroll", 1.5f);
  GameLog::Log(-0.25);
  // Restored before the checks: a failing ASSERT returns at once and would leave the decimal comma
  // set for later tests.
  std::locale::global(previous);
  ASSERT_EQ(Log::Entries().size(), 3u);
  EXPECT_EQ(Log::Entries()[0].message, "[Scroll] 1.5");
  EXPECT_EQ(Log::Entries()[1].message, "[Scroll] 1.5");
  EXPECT_EQ(Log::Entries()[2].message, "-0.25");
}

TEST_F(GameLogTest, TagTextAndColouredText) {
  // The tag text ends in a space so that a message can follow directly: "[UI] " and "opened" give
  // "[UI] opened".
  EXPECT_EQ(GameLog::GetTagText("Frame"), "[Frame] ");
  EXPECT_EQ(GameLog::GetTagText(static_cast<const char*>(nullptr)), "[] ");
  EXPECT_EQ(GameLog::GetColoredText(engine::Color::Red(), "plain"), "plain");
  EXPECT_EQ(GameLog::GetColoredText(engine::Color::Clear(), ""), "");
}

}  // namespace

/*
 * Checks that the account layer's log calls reach the engine log only when its static level lets
 * them through, and that the written line is the tag followed by the unchanged text. The tests set
 * the level, log, and read the result back from Log::Entries(), a shared list that has to be
 * cleared before it is counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/NakamaLog.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;

namespace {

// The account layer's level is process-wide: each test puts back the one it found.
class NakamaLogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  void TearDown() override { NakamaLog::logLevel = saved_; }

 private:
  // Initialised when the fixture is constructed, before SetUp() and the test body, so it holds the
  // level from before the test changed it.
  NakamaLog::LogLevel saved_ = NakamaLog::logLevel;
};

TEST_F(NakamaLogTest, EachLevelLetsThroughWhatIsAtOrAboveItWithTheTag) {
  const std::vector<std::pair<LogLevel, std::string>> all = {
      {LogLevel::Info, "[Nakama] info"}, {LogLevel::Warning, "[Nakama] warning"}, {LogLevel::Error, "[Nakama] error"}};
  const struct {
    NakamaLog::LogLevel level;
    // Index in `all` where the expected lines begin. Warning skips one and expects two; None uses
    // 3, the end, and expects an empty list.
    size_t firstWritten;
  } cases[] = {
      {NakamaLog::LogLevel::Info, 0},
      {NakamaLog::LogLevel::Warning, 1},
      {NakamaLog::LogLevel::Error, 2},
      {NakamaLog::LogLevel::None, 3},
  };
  for (const auto& c : cases) {
    NakamaLog::logLevel = c.level;
    Log::Clear();
    NakamaLog::LogInfo("info");
    NakamaLog::LogWarning("warning");
    NakamaLog::LogError("error");
    std::vector<std::pair<LogLevel, std::string>> got;
    for (const auto& e : Log::Entries()) got.emplace_back(e.level, e.message);
    EXPECT_EQ(got, (std::vector(all.begin() + static_cast<long>(c.firstWritten), all.end())))
        << "level " << static_cast<int>(c.level);
  }
}

TEST_F(NakamaLogTest, TagKeepsTheTextWhole) {
  NakamaLog::logLevel = NakamaLog::LogLevel::Info;
  NakamaLog::LogError("Failed to create session with Apple.\n -> 401");
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].message, "[Nakama] Failed to create session with Apple.\n -> 401");
  EXPECT_EQ(engine::LogTag{"Nakama"}.Prefix(), "[Nakama] ");
  EXPECT_EQ(engine::LogTag{""}.Prefix(), "[] ");
}

}  // namespace

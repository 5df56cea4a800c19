#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/Assets.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelLoader.h"
#include "menu/SagaAutoplay.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "support/EngineTest.h"

using engine::Prefs;

namespace {

// The game from its first scene, played by the bot through the menu's play button and the
// level's end screens, offline.
class SagaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    engine::Random::InitState(3);
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  std::vector<AutoplayReport> Play(int plays) {
    std::vector<AutoplayReport> reports;
    SagaAutoplay::Result result = SagaAutoplay::Play(app(), plays, [&](const AutoplayReport& r) { reports.push_back(r); });
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.plays, plays);
    return reports;
  }
  static const Game::Scripts::Data::GameData& Game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  // Level 1 is a drawing-game level under the default configuration; this build has no
  // drawing game, so the switch falls back to the board.
  static void ExpectLevelOneFallsBackToTheBoard() {
    const GlobalConfig& config = ABTestManager::GlobalConfig;
    EXPECT_TRUE(config.MiniGame);
    EXPECT_EQ(config.MiniGameStart, 1);
    EXPECT_EQ(config.MiniGameSpacing, 5);
    EXPECT_FALSE(engine::Scenes::IsRegistered(BlackoutFader::kDrawGameScene));
    EXPECT_TRUE(engine::Log::Contains("scene 'DrawGame' is not in this build; opening 'Game' instead"));
    EXPECT_EQ(Prefs::GetInt(BlackoutFader::kDrawLevels, -1), 0);
  }
  // The shipped assets with saga level 1 made impossible to win.
  void UseLosingFirstLevel() {
    std::filesystem::copy(engine::Assets::Root(), assets_.path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::optional<LevelInfo> one = LevelLoader::LoadClassic(1);
    ASSERT_TRUE(one);
    one->moves = 2;
    one->r_Balls = 400;
    std::ofstream(assets_.path() / "Levels/1.json") << LevelLoader::ToText(*one);
    engine::Assets::SetRoot(assets_.path().string());
  }
  // The shipped assets with saga level 1's file replaced by the given text.
  void UseFirstLevelFile(const std::string& text) {
    std::filesystem::copy(engine::Assets::Root(), assets_.path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::ofstream(assets_.path() / "Levels/1.json", std::ios::binary | std::ios::trunc) << text;
    engine::Assets::SetRoot(assets_.path().string());
  }

 private:
  TempDir assets_;
};

TEST_F(SagaTest, AWonLevelLeadsBackToTheMenuWithItsRecordsAndPreferences) {
  std::vector<AutoplayReport> reports = Play(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].level, 1);
  ASSERT_EQ(reports[0].result, "won");
  ExpectLevelOneFallsBackToTheBoard();
  EXPECT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
  EXPECT_EQ(Game().Level, 1);
  EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak), 1);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 5) << "the life spent by the play button comes back";
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kIsLastGameWon), 1);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kGive1Gift), 1);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kGivePaint), 1);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLoseStreak, -1), 0);
  EXPECT_EQ(Prefs::GetInt(GameMenuManager::kLoseScene, -1), 0);
  EXPECT_EQ(Prefs::GetInt("SpaceMissionLevelWon"), 1);
  EXPECT_EQ(Prefs::GetInt("TROPHY_TOURNAMENT_ACCUMULATED_PROGRESS"), 1);
  EXPECT_FALSE(Prefs::HasKey("LevelTries1")) << "early levels never count tries";

  // A restart reads it all back from disk and the next play is level 2.
  Restart();
  ABTestManager::ResetConfigs();
  reports = Play(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].level, 2);
  EXPECT_EQ(reports[0].result, "won");
  EXPECT_EQ(Game().Level, 2);
  EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak), 2);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 5);
}

// A definition that cannot be read or played never counts as a play of the level: one error
// line, no board, nothing recorded, the life back, and the player back in the menu.
TEST_F(SagaTest, ALevelThatCannotBeBuiltIsLeftForTheMenuWithNothingSpentOrRecorded) {
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  std::string huge = R"({"AvailableColors": [0], "note": ")" + std::string(LevelLoader::kMaxFileBytes, 'x') + "\"}";
  const std::vector<Case> cases = {
      {"a vast grid", R"({"Grid_Width": 100000, "Grid_Height": 100000, "AvailableColors": [0, 1]})", "Grid_Width"},
      {"a number past doubles", R"({"AvailableColors": [0, 1], "moves": 1e400})", "not valid JSON"},
      {"not a number", R"({"AvailableColors": [0, 1], "moves": NaN})", "not valid JSON"},
      {"an unknown kind", R"({"AvailableColors": [0, 77]})", "77 is not a piece kind"},
      {"a goal past any sum", R"({"Grid_Width":7,"Grid_Height":7,"AvailableColors":[0,1],"moves":10,"r_Balls":2147483647,"g_Balls":20})",
       "past the bound"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "not valid JSON"},
      {"a file past the cap", huge, "a definition may"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ABTestManager::ResetConfigs();
    UseFirstLevelFile(c.text);
    const int launches = Prefs::GetInt("pp_launch_count", 0);
    engine::Log::Clear();
    std::vector<AutoplayReport> reports;
    SagaAutoplay::Result result =
        SagaAutoplay::Play(app(), 3, [&](const AutoplayReport& r) { reports.push_back(r); });
    EXPECT_TRUE(result.refused);
    EXPECT_FALSE(result.timedOut);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, 1);
    EXPECT_EQ(reports[0].result, "refused");
    ASSERT_TRUE(app().StepUntil([] { return engine::Scenes::ActiveName() == GameScenes::kMenuScene; }, 5));
    EXPECT_TRUE(engine::Log::Contains(c.logged));
    int errors = 0;
    for (const engine::LogEntry& e : engine::Log::Entries()) errors += e.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(engine::Log::Contains("no colours to spawn"));
    EXPECT_FALSE(engine::Objects::FindObjectOfType<GameStateManager>());
    EXPECT_EQ(Game().Level, 0);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 5) << "the life spent by the play button comes back";
    EXPECT_EQ(Prefs::GetInt("pp_launch_count", 0), launches) << "the level was never opened";
    EXPECT_FALSE(Prefs::HasKey(GameStateManager::kIsLastGameWon));
    EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak, 0), 0);
  }
}

TEST_F(SagaTest, ALostLevelIsGivenUpAndPlayedAgainFromTheMenu) {
  UseLosingFirstLevel();
  Prefs::SetInt(LevelGoal::kWinStreak, 3);
  std::vector<AutoplayReport> reports = Play(2);
  ASSERT_EQ(reports.size(), 2u);
  // The first-launch coins pay for one continue of three moves; the second play has no coins.
  const int movesUsed[] = {2 + 3, 2};
  for (size_t i = 0; i < reports.size(); ++i) {
    const AutoplayReport& r = reports[i];
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.result, "lost");
    EXPECT_EQ(r.movesUsed, movesUsed[i]);
  }
  EXPECT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
  EXPECT_EQ(Game().Level, 0);
  EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak), 1);
  EXPECT_EQ(Prefs::GetInt(GameMenuManager::kLoseScene), 1);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1), 2);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kIsLastGameWon), 0);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 3) << "a loss gives no life back";
  // The first life spent at the maximum started the refill period; the second kept it.
  std::optional<engine::DateTime> due = engine::PrefDate::FromText(Prefs::GetString(LivesButton::kSysString));
  ASSERT_TRUE(due);
  const double minutesLeft = (*due - engine::DeviceClock::Now()).TotalMinutes();
  EXPECT_GT(minutesLeft, 27);
  EXPECT_LT(minutesLeft, 30);

  Restart();
  UseLosingFirstLevel();
  reports = Play(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].level, 1);
  EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak), 0);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1), 3);

  // With the last life lost the run ends in the menu.
  Restart();
  UseLosingFirstLevel();
  Prefs::SetInt(GameStateManager::kLives, 1);
  SagaAutoplay::Result result = SagaAutoplay::Play(app(), 3, nullptr);
  EXPECT_TRUE(result.outOfLives);
  EXPECT_EQ(result.plays, 1);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 0);
}

// Back in the menu at level 12 after a level started from its play button, the special offer
// stands between the player and the next level; the bot closes it and plays on.
TEST_F(SagaTest, TheSpecialOfferIsClosedAndTheSagaGoesOn) {
  Prefs::SetInt(MenuManager::kLevelSafe, 10);  // the menu restores the progress to level 11
  std::vector<AutoplayReport> reports = Play(2);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].level, 11);
  ASSERT_EQ(reports[0].result, "won");
  EXPECT_TRUE(engine::Log::Contains("[Offers] showing com.pemberlin.orbilune.mega"));
  EXPECT_EQ(reports[1].level, 12);
}

}  // namespace

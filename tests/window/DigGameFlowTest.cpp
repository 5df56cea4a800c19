/*
 * Lets the saga bot play whole levels from the menu and checks which scene each play opened and
 * what it left in the records. StartAt prepares the saved state and restarts the engine, and Run
 * then plays and collects one entry per play. The mini game switch is kept in the preferences, so
 * it has to be saved before the restart to reach the new start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartScene.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/SagaAutoplay.h"
#include "minigames/dig/DigGameGoal.h"
#include "support/EngineTest.h"

using engine::Prefs;

namespace {

// The game as the program registers its scenes, played by the saga bot through the menu,
// headless and offline, with the developer's "ForcedMiniGame" switch at 2 or off.
class DigGameFlowTest : public EngineTest {
 protected:
  // The scene's name is taken while the play is being reported, because by the end of the run the
  // menu is active again.
  struct Play {
    AutoplayReport report;
    std::string scene;
  };
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    // A fixed seed makes the bot's plays repeatable.
    engine::Random::InitState(3);
    StartScene::RegisterScenes();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  std::vector<Play> Run(int plays, SagaAutoplay::Options options = {}) {
    std::vector<Play> out;
    SagaAutoplay::Result result = SagaAutoplay::Play(
        app(), plays, [&](const AutoplayReport& r) { out.push_back({r, engine::Scenes::ActiveName()}); }, options);
    // These checks do not stop the test, so callers assert the size of the list before they index
    // it.
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.plays, plays);
    return out;
  }
  static Game::Scripts::Data::GameData& Game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  // The records as a player who cleared `level` levels left them (0: a new player), with the
  // switch at `forced`.
  void StartAt(int level, int forced) {
    // A new player needs no records, so level 0 skips the first run and its save.
    if (level > 0) {
      Run(1);  // the first start makes the records
      Game().Level = level;
      DataManager::Instance()->Save(Game());
    }
    // The switch is written after the first run, so that run is not forced into the digging game.
    Prefs::SetInt(BlackoutFader::kForcedMiniGame, forced);
    Prefs::Save();
    Restart();
    ABTestManager::ResetConfigs();
  }
};

class DigGameFlowLevelTest : public DigGameFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(DigGameFlowLevelTest, TheSwitchAtTwoOpensTheDiggingGameAndAWinLeadsBackToTheMenu) {
  const int cleared = GetParam();
  StartAt(cleared, 2);
  std::vector<Play> plays = Run(2);
  ASSERT_EQ(plays.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(plays[static_cast<size_t>(i)].scene, BlackoutFader::kDigGameScene) << "play " << i;
    EXPECT_EQ(plays[static_cast<size_t>(i)].report.result, "won");
    // The level rises by one with each win: a player who cleared 5 plays 6 and then 7.
    EXPECT_EQ(plays[static_cast<size_t>(i)].report.level, cleared + 1 + i);
  }
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 2);
  EXPECT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
}

// 0 takes the path of StartAt without records, 5 the one that makes and edits them.
INSTANTIATE_TEST_SUITE_P(Cleared, DigGameFlowLevelTest, ::testing::Values(0, 5));

TEST_F(DigGameFlowTest, AQuitDiggingLevelIsALossThatReturnsToTheMenu) {
  StartAt(5, 2);
  SagaAutoplay::Options quit;
  // The quitDrawing option makes the bot leave a digging level as well.
  quit.quitDrawing = true;
  std::vector<Play> plays = Run(1, quit);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].scene, BlackoutFader::kDigGameScene);
  EXPECT_EQ(plays[0].report.result, "lost");
  // A loss moves neither the saga level nor the count of digging levels.
  EXPECT_EQ(Game().Level, 5);
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 0);
  EXPECT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
}

TEST_F(DigGameFlowTest, WithTheSwitchOffNoLevelOpensTheDiggingGame) {
  StartAt(0, 0);
  for (const Play& p : Run(6)) EXPECT_NE(p.scene, BlackoutFader::kDigGameScene) << "level " << p.report.level;
}

}  // namespace

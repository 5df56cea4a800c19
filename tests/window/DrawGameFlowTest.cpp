/*
 * Lets the saga bot play from the menu to see when a level opens as the drawing game and when as
 * the board. Run collects the scene, the report and the drawing counter at the moment each play is
 * reported. StartAtLevel gives the player a history first by playing once, overwriting the level
 * and restarting. The tests then compare a win, a quit and the mini game switch turned off.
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
#include "level/GameStateManager.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/SagaAutoplay.h"
#include "minigames/draw/DrawGoal.h"
#include "support/EngineTest.h"

using engine::Prefs;

namespace {

// The game as the program registers its scenes, played by the saga bot through the menu,
// headless and offline: which scene each play opens, and where it leaves the records.
class DrawGameFlowTest : public EngineTest {
 protected:
  struct Play {
    AutoplayReport report;
    std::string scene;
    // Kept for each play, because the counter goes back to 0 on the next board level and could not
    // be read after the run.
    int drawLevels = 0;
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
        app(), plays,
        [&](const AutoplayReport& r) {
          out.push_back({r, engine::Scenes::ActiveName(), Prefs::GetInt(BlackoutFader::kDrawLevels)});
        },
        options);
    // These checks do not stop the test, so callers assert the size of the list before they index
    // it.
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.plays, plays);
    return out;
  }
  static Game::Scripts::Data::GameData& Game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  // The records as a player who cleared `level` levels left them, read at the next start.
  void StartAtLevel(int level) {
    Run(1);  // the first start makes the records
    Game().Level = level;
    DataManager::Instance()->Save(Game());
    // The preferences are written out before the restart, so the next start reads them back.
    Prefs::Save();
    Restart();
    ABTestManager::ResetConfigs();
  }
};

class DrawGameFlowLevelTest : public DrawGameFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawGameFlowLevelTest, PlayOpensTheDrawingGameAWinLeadsBackAndTheNextPlayIsTheBoard) {
  const int cleared = GetParam();
  // A new player starts without records, so 0 goes straight to the plays.
  if (cleared > 0) StartAtLevel(cleared);
  // Read only after StartAtLevel, whose own play may already have added to the count. The check
  // below therefore asks for one more than this, not for a fixed number.
  const int drawLevels = Prefs::GetInt(DrawGoal::kDrawLevelNumber);
  std::vector<Play> plays = Run(2);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].scene, BlackoutFader::kDrawGameScene);
  // The counter reads 1 after the drawing level and is back at 0 after the board that follows.
  EXPECT_EQ(plays[0].drawLevels, 1);
  EXPECT_EQ(plays[0].report.level, cleared + 1);
  EXPECT_EQ(plays[0].report.result, "won");
  EXPECT_EQ(plays[1].scene, GameScenes::kLevelScene) << "the next saga level is a board";
  EXPECT_EQ(plays[1].drawLevels, 0);
  // With 4 cleared levels the drawing game is level 5 and the board level 6.
  EXPECT_EQ(plays[1].report.level, cleared + 2);
  EXPECT_EQ(Prefs::GetInt(DrawGoal::kDrawLevelNumber), drawLevels + 1);
  EXPECT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
}

// The same pattern must hold for a new player and after 4 and 9 cleared levels.
INSTANTIATE_TEST_SUITE_P(Cleared, DrawGameFlowLevelTest, ::testing::Values(0, 4, 9));

TEST_F(DrawGameFlowTest, AQuitDrawingLevelReturnsWithTheLevelUnchanged) {
  SagaAutoplay::Options quit;
  quit.quitDrawing = true;
  std::vector<Play> plays = Run(2, quit);
  ASSERT_EQ(plays.size(), 2u);
  // A quit does not advance the saga, so the second play opens the same level in the same scene.
  for (const Play& p : plays) {
    EXPECT_EQ(p.scene, BlackoutFader::kDrawGameScene);
    EXPECT_EQ(p.report.level, 1);
    EXPECT_EQ(p.report.result, "lost");
  }
  EXPECT_EQ(Game().Level, 0);
  EXPECT_EQ(Prefs::GetInt(DrawGoal::kDrawLevelNumber), 0);
  // Two lost plays leave 3 lives of the 5 the player began with.
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 3) << "each play spent a life";
  EXPECT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
}

TEST_F(DrawGameFlowTest, TheMiniGameSwitchOffKeepsLevelOneOnTheBoard) {
  // Set after the reset in SetUp and with no restart in between, so it still holds when the bot
  // plays. TearDown puts the configuration back.
  ABTestManager::GlobalConfig.MiniGame = false;
  std::vector<Play> plays = Run(1);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].scene, GameScenes::kLevelScene);
}

}  // namespace

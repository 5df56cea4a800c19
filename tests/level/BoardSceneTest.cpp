/*
 * Checks both directions of traffic between a small real board and the level session around it.
 * SetUp builds a 3 by 3 board of blue pieces, and each test changes something on one side and
 * reads it on the other. State, the armed booster and event counts pass through the callbacks in
 * BoardReports, while goals and moves pass through BoardGoals, which is the session's own goal
 * manager under another type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "board/BoardGoals.h"
#include "board/BoardReports.h"
#include "board/GameBoardTurn.h"
#include "engine/core/Objects.h"
#include "level/GameStateManager.h"
#include "level/Powerups.h"
#include "tests/board/BoardFixture.h"

// The level session points the board's reports at itself as it builds the board.
class BoardSceneTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    LevelInfo info = Uniform(3, 3, PlayerType::PlayerBlue);
    // The goal test starts from these two numbers: 5 moves become 4 after one SpendMove, and 4
    // blue balls become 1 after being lowered by 1 and then by 2.
    info.moves = 5;
    info.b_Balls = 4;
    Build(info);
    state = GameStateManager::Instance();
    ASSERT_NE(state, nullptr);
  }
  const BoardReports& reports() { return BoardReports::Current(); }
  GameStateManager* state = nullptr;
};

TEST_F(BoardSceneTest, TheBoardSeesTheSessionsStateAndItsDecisionReachesTheSession) {
  state->CurGameState = GameState::InGame;
  EXPECT_EQ(reports().gameState(), std::optional<GameState>(GameState::InGame));
  // No moves with the blue goal still open is a loss. The call returns true because a decision was
  // made, not because the level was won.
  goal().levelData.moves = 0;
  ASSERT_TRUE(board().Turn()->IsLevelPassNoDelay());
  EXPECT_EQ(state->CurGameState, GameState::LevelFailed);
  EXPECT_EQ(reports().gameState(), std::optional<GameState>(GameState::LevelFailed));
}

TEST_F(BoardSceneTest, ABoardWhoseSessionIsGoneSeesNoStateAndDecidesNothing) {
  engine::Objects::DestroyImmediate(state->gameObject());
  EXPECT_EQ(reports().gameState(), std::nullopt);
  // The same position that fails the level in the previous test; without a session state the
  // answer is false.
  goal().levelData.moves = 0;
  EXPECT_FALSE(board().Turn()->IsLevelPassNoDelay());
  // What the board tells a session that is gone goes nowhere.
  reports().rocketsTriggered(4);
  reports().setGameState(GameState::LevelComplete);
}

struct TallyCase {
  const char* name;
  std::function<void(const BoardReports&, int)> report;
  // A pointer to member, so that one loop can read a different counter in each row.
  int GameStateManager::* field;
};

TEST_F(BoardSceneTest, EachLiveEventCountTheBoardReportsLandsInItsOwnSessionCounter) {
  const TallyCase cases[] = {
      {"green balls", [](const BoardReports& r, int n) { r.greenBallsDestroyed(n); }, &GameStateManager::GreenBallsDestroyed},
      {"square fevers", [](const BoardReports& r, int n) { r.squareFeversTriggered(n); }, &GameStateManager::SquareFeversTriggered},
      {"rockets", [](const BoardReports& r, int n) { r.rocketsTriggered(n); }, &GameStateManager::RocketsTriggered},
  };
  auto total = [this] { return state->GreenBallsDestroyed + state->SquareFeversTriggered + state->RocketsTriggered; };
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = state->*c.field;
    // Read again for each row, as the counters keep what earlier rows added. If the row's own
    // counter and the total both rise by 3, nothing leaked into the other two.
    const int all = total();
    c.report(reports(), 3);
    EXPECT_EQ(state->*c.field, before + 3);
    EXPECT_EQ(total(), all + 3) << "no other counter moves";
  }
}

TEST_F(BoardSceneTest, TheArmedBoosterIsTheBarsAsItStandsWhenAsked) {
  Powerups* bar = Powerups::Instance();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(reports().armedBooster().on);
  bar->isOn = true;
  bar->isRocket = true;
  // A copy taken at this moment. Clearing isRocket later shows only in a fresh call to
  // armedBooster.
  ArmedBooster armed = reports().armedBooster();
  EXPECT_TRUE(armed.on);
  EXPECT_TRUE(armed.rocket);
  EXPECT_FALSE(armed.bomb);
  EXPECT_FALSE(armed.colour);
  EXPECT_FALSE(armed.rocketLine);
  bar->isRocket = false;
  EXPECT_FALSE(reports().armedBooster().rocket);
}

TEST_F(BoardSceneTest, TheBoardCountsGoalsAndMovesInTheSessionsGoalManagerWithOneCallEach) {
  BoardGoals* goals = BoardGoals::Current();
  ASSERT_EQ(goals, static_cast<BoardGoals*>(&goal()));
  EXPECT_EQ(BoardGoals::CurrentLevel(), &goal().levelInfo);
  goals->Lower(GoalId::b_Balls);
  goals->Lower(GoalId::b_Balls, 2);
  EXPECT_EQ(goal().levelData[GoalId::b_Balls], 1);
  // Set stores the number itself, where Lower subtracts from what is there.
  goals->Set(GoalId::Bread, 6);
  EXPECT_EQ(goals->Open(GoalId::Bread), 6);
  int used = goal().movesUsed;
  goals->SpendMove();
  EXPECT_EQ(goals->Counters().moves, 4);
  EXPECT_EQ(goal().movesUsed, used + 1);
  goals->CountedOnBoard(PlayerType::Pearl, 2);
  goals->LeftBoard(PlayerType::Pearl);
  EXPECT_EQ(goal().specialItemsOnBoard, 1);
  goals->LeftBoard(PlayerType::PlayerBlue);  // a kind the panel keeps no count of
  EXPECT_EQ(goal().specialItemsOnBoard, 1);
}

/*
 * Checks how a level definition becomes goal counters and when those counters close. A definition
 * enters through SetLevel and is read back from levelData; the text update and the finish check
 * work on that same data, so the second test writes it directly. The last test gives the state
 * manager the state it already holds.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "support/EngineTest.h"

class LevelGoalTest : public EngineTest {
 protected:
  LevelGoal* goal = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
  }
};

TEST_F(LevelGoalTest, SetLevelCopiesMovesAndGoals) {
  LevelInfo info;
  info.moves = 17;
  info.r_Balls = 4;
  info.Any_Balls = 9;
  info.Boxes = 3;
  info.SpecialItem = 2;
  info.NestingDos = 5;
  info.Joker = 1;
  info.Log = 7;  // counted by the log handler, not copied
  info.Dots = true;
  // The layer goals are counted from these entries by kind: one Ice and two Switch give Ices 1 and
  // Switch 2.
  info.Waters = {{TileType::Color, PlayerType::Ice, {}, {}, 0, 0},
                 {TileType::Color, PlayerType::Switch, {}, {}, 0, 1},
                 {TileType::Color, PlayerType::Switch, {}, {}, 0, 1}};
  goal->SetLevel(info);
  const LevelData& d = goal->levelData;
  EXPECT_EQ(d.moves, 17);
  EXPECT_EQ(d[GoalId::r_Balls], 4);
  EXPECT_EQ(d[GoalId::Any_Balls], 9);
  EXPECT_EQ(d[GoalId::Boxes], 3);
  EXPECT_EQ(d[GoalId::SpecialItems], 2);
  EXPECT_EQ(d[GoalId::Chicks], 5);
  EXPECT_EQ(d[GoalId::Joker], 1);
  EXPECT_EQ(d[GoalId::Ices], 1);
  EXPECT_EQ(d[GoalId::Switch], 2);
  EXPECT_EQ(d[GoalId::Log], 0);
  // The sum is 27: the 17 moves are not a goal, and Log adds 0.
  EXPECT_EQ(goal->GetGoalsSum(), 4 + 9 + 3 + 2 + 5 + 1 + 1 + 2);
  EXPECT_FALSE(goal->IsFinishAllGoals());
}

TEST_F(LevelGoalTest, GoalsBelowOneCloseAndMovesMayGoNegative) {
  goal->levelData[GoalId::r_Balls] = -2;
  goal->levelData[GoalId::Boxes] = 0;
  goal->levelData.moves = -1;
  goal->UpdateGoaldsText(false);
  // The update raises a negative goal to 0 but leaves the moves at -1.
  EXPECT_EQ(goal->levelData[GoalId::r_Balls], 0);
  EXPECT_EQ(goal->levelData.moves, -1);
  EXPECT_TRUE(goal->IsFinishAllGoals());
}

TEST_F(LevelGoalTest, StateManagerIgnoresARepeat) {
  auto* state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
  EXPECT_EQ(state->CurGameState, GameState::InGame);  // the scene opened the level
  state->SetGameState(GameState::InGame);
  state->SetGameState(GameState::InGame);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
}

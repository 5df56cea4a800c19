/*
 * Checks which level template a drawing-level number selects and at what turn, first as a pure
 * function and then through an opened scene. The table test calls the choice directly, while the
 * parameterized test opens the game with a counter of drawing levels and compares the loaded
 * object, its rotation and its moves label with the expected row. The last tests load fixture
 * levels to cover unused colours and a template that fails to build.
 */
#include <cmath>

#include "DrawFixture.h"
#include "engine/core/Log.h"
#include "minigames/draw/DrawLevelsGoal.h"

namespace {

using DrawLevelChoiceTest = DrawFixture;

TEST(DrawLevelChoice, TemplateAndAngleByTheDrawingLevel) {
  struct Row {
    int n, index;  // index 0: a random template
    float angle;
  };
  // Rows sit at the edges of each range. From 21 to 37 the index is the number less 17, so 21
  // gives 4 and 37 gives 20; 41 and 61 start the same run again at 180 and 270 degrees.
  const Row rows[] = {
      {1, 1, 0},    {20, 20, 0},   {21, 4, 90},  {37, 20, 90},  {38, 0, 90},  {39, 0, 90},  {40, 3, 90},
      {41, 4, 180}, {57, 20, 180}, {58, 0, 180}, {60, 3, 180},  {61, 4, 270}, {77, 20, 270}, {79, 0, 270},
      {80, 0, 0},   {90, 0, 0},    {100, 0, 0},  {101, 4, 90},  {160, 0, 0},  {181, 4, 90},
  };
  for (const Row& row : rows) {
    DrawGoal::Choice c = DrawGoal::ChooseLevel(row.n);
    EXPECT_EQ(c.index, row.index) << "n = " << row.n;
    EXPECT_EQ(c.angle, row.angle) << "n = " << row.n;
  }
}

struct Loaded {
  int drawLevels, index;  // index 0: any of the twenty
  float angle;
};

class DrawLevelLoadTest : public DrawFixture, public ::testing::WithParamInterface<Loaded> {};

TEST_P(DrawLevelLoadTest, TheChosenTemplateIsLoadedTurnedUnderTheGoals) {
  const Loaded row = GetParam();
  // The counter holds finished drawing levels, so the level chosen is one higher: counter 20 opens
  // number 21, which is template 4 at 90 degrees.
  Open(0, row.drawLevels);
  if (row.index > 0) {
    EXPECT_EQ(goal->chosenIndex, row.index);
  } else {
    EXPECT_GE(goal->chosenIndex, 1);
    EXPECT_LE(goal->chosenIndex, 20);
  }
  EXPECT_EQ(CreatRandomLevel::Instance()->RunningLevelNum, goal->chosenIndex);
  EXPECT_EQ(CreatRandomLevel::Instance()->levelMode, LevelMode::Draw);
  ASSERT_TRUE(goal->levelData);
  EXPECT_EQ(goal->levelData->transform().parent(), &goal->transform());
  engine::Transform* level = goal->levelData->transform().Find("Level");
  ASSERT_TRUE(level);
  float z = level->localEulerAngles().z;
  // Adding 360 before the remainder folds a negative angle into the table's range, so -90 compares
  // as 270.
  EXPECT_NEAR(std::fmod(z + 360.f, 360.f), row.angle, 0.01f);
  ASSERT_TRUE(goal->levelData);
  EXPECT_EQ(goal->movesText->text(), std::to_string(goal->levelData->Moves));
}

INSTANTIATE_TEST_SUITE_P(Counters, DrawLevelLoadTest,
                         ::testing::Values(Loaded{0, 1, 0}, Loaded{20, 4, 90}, Loaded{39, 3, 90}, Loaded{37, 0, 90},
                                           Loaded{59, 3, 180}, Loaded{60, 4, 270}, Loaded{79, 0, 0}, Loaded{99, 0, 0}));

TEST_F(DrawLevelChoiceTest, ColoursOutOfTheLevelAreHiddenAndNeverBlockTheWin) {
  UseFixture(Level(5, {1, 0, 1}, {{1, -3, 2}, {1, 3, 2}, {3, -3, -2}, {3, 3, -2}}));
  Open();
  EXPECT_TRUE(goal->colorsGoal[0]->activeSelf());
  EXPECT_FALSE(goal->colorsGoal[1]->activeSelf());
  EXPECT_TRUE(goal->colorsGoal[2]->activeSelf());
  EXPECT_FALSE(goal->colorsGoal[3]->activeSelf());
  EXPECT_FALSE(goal->colorsGoal[4]->activeSelf());
  // Balls takes a colour counted from 1, while the goal arrays count from 0, so colour 3 is slot
  // 2.
  Drag(At(Balls(1)[0]), At(Balls(1)[1]));
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  EXPECT_TRUE(goal->colorsGoalR[0]->activeSelf());
  Drag(At(Balls(3)[0]), At(Balls(3)[1]));
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
}

TEST_F(DrawLevelChoiceTest, ATemplateThatCannotBeBuiltIsOneErrorLine) {
  UseFixture(R"({"name":"Bad","components":[{"kind":"Rocket"}]})");
  Open();
  EXPECT_TRUE(engine::Log::Contains("no component kind 'Rocket'"));
  EXPECT_FALSE(goal->levelData);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
}

}  // namespace

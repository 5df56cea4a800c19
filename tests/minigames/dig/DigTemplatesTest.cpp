/*
 * Opens the shipped digging templates one by one and checks their goals, their balls at rest and
 * the log, then wins the first one by digging. No fixture level is registered here, so Open loads
 * the real templates.
 */
#include "DigFixture.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Button.h"
#include "level/GameMenuManager.h"
#include "minigames/dig/DigLevel.h"

namespace {

// Every shipped template builds without a word, its goals are the balls it holds (two or more
// of each colour in play), and its balls rest where they stand until the ground is dug.
class DigTemplatesTest : public DigFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DigTemplatesTest, GoalsMatchTheBallsAndNothingMovesBeforeTheFirstDig) {
  const int digLevels = GetParam();
  Open(0, digLevels);
  ASSERT_TRUE(goal->levelData) << "counter " << digLevels;
  EXPECT_EQ(state->MiniGameLevelNumber, digLevels + 1);
  int colours = 0;
  for (int c = 1; c <= DigLevel::kColors; ++c) {
    // Goal counts colours from 0, while Balls and the tags count from 1.
    const int needed = goal->levelData->Goal(c - 1);
    EXPECT_EQ(Balls(c).size(), static_cast<size_t>(needed)) << "colour " << c;
    EXPECT_NE(needed, 1) << "a lone ball of colour " << c << " could never connect";
    if (needed > 0) ++colours;
    EXPECT_EQ(goal->colorsGoal[static_cast<size_t>(c - 1)]->activeSelf(), needed > 0);
  }
  EXPECT_GT(colours, 0);
  std::vector<engine::Vector3> rest;
  // Positions are matched by index later, which relies on both searches returning the same balls
  // in the same order.
  for (DigBall* b : engine::Objects::FindObjectsOfType<DigBall>()) rest.push_back(b->transform().position());
  StepSeconds(3);
  size_t i = 0;
  for (DigBall* b : engine::Objects::FindObjectsOfType<DigBall>()) {
    EXPECT_NEAR(b->transform().position().y, rest[i].y, 0.05f) << "ball " << i;
    EXPECT_NEAR(b->transform().position().x, rest[i].x, 0.05f) << "ball " << i;
    ++i;
  }
  EXPECT_EQ(loop->ConnectNumber, 0);
  EXPECT_FALSE(loop->GameOver);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  EXPECT_FALSE(engine::Log::Contains("cannot be built"));
  EXPECT_FALSE(engine::Log::Contains("there is no level template"));
}

// Counters 0 to 19 give templates 1 to 20; from 20 on the choice is random and would name no fixed
// template.
INSTANTIATE_TEST_SUITE_P(Shipped, DigTemplatesTest,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));

TEST_F(DigFixture, TheFirstTemplateIsWonByAVUnderItsPair) {
  Open(0, 0);
  // Counter 0 brings up the tutorial, which blocks digging until it is dismissed.
  engine::Objects::Find(GameMenuManager::kTutorialButton)->GetComponent<engine::Button>()->Click();
  Step(2);
  std::vector<DigBall*> red = Balls(1);
  ASSERT_EQ(red.size(), 2u);
  DigV(red[0]->transform().position().x, red[1]->transform().position().x);
  // Four seconds cover the roll to the bottom and the one-second delay before the win.
  ASSERT_TRUE(app().StepUntil([this] { return state->LevelWon; }, 4));
  EXPECT_EQ(engine::Prefs::GetInt(DigGameGoal::kDigLevelNumber), 1);
}

}  // namespace

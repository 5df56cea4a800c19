/*
 * Proves that the shipped templates can be won as they are laid out. For each counter it opens the
 * level, joins every pair of every colour with a straight drag, and then compares the moves spent
 * with the pairs joined. It relies on the balls of a colour being listed pair by pair.
 */
#include "DrawFixture.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Button.h"
#include "minigames/draw/DrawLevelsGoal.h"

namespace {

// Every shipped template, upright and turned, is won by one straight stroke per pair.
class DrawTemplatesTest : public DrawFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DrawTemplatesTest, EachPairJoinsByAStraightStrokeAndTheLevelIsWon) {
  const int drawLevels = GetParam();
  Open(0, drawLevels);
  // The tutorial is up only when no drawing level has been won, and it would swallow the strokes,
  // so it is closed if found.
  if (engine::GameObject* ok = engine::Objects::Find(GameMenuManager::kTutorialButton)) {
    ok->GetComponent<engine::Button>()->Click();
    Step();
  }
  ASSERT_TRUE(goal->levelData) << "counter " << drawLevels;
  const int moves = goal->levelData->Moves;
  int pairs = 0;
  for (int c = 1; c <= DrawLevelsGoal::kColors; ++c) {
    const int needed = goal->levelData->Goal(c - 1);
    std::vector<BallDraw*> balls = Balls(c);
    ASSERT_EQ(balls.size(), static_cast<size_t>(2 * needed)) << "colour " << c;
    for (int p = 0; p < needed; ++p) {
      // Balls 0 and 1 form the first pair, 2 and 3 the second, and so on.
      Drag(At(balls[static_cast<size_t>(2 * p)]), At(balls[static_cast<size_t>(2 * p + 1)]));
      ++pairs;
      EXPECT_EQ(ground->ColorConnect[static_cast<size_t>(c - 1)], p + 1) << "colour " << c << " template " << goal->chosenIndex;
    }
  }
  EXPECT_GT(pairs, 0);
  // Each connection costs exactly one move and an error costs one more, so any stroke that touched
  // an obstacle or another path would break this equality.
  EXPECT_EQ(goal->levelData->Moves, moves - pairs) << "no stroke erred";
  EXPECT_GE(goal->levelData->Moves, 0) << "the moves are enough";
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
  EXPECT_FALSE(engine::Log::Contains("cannot be built")) << "the template builds without a word";
  EXPECT_FALSE(engine::Log::Contains("there is no level template"));
}

// Counters 0..19 are the templates upright; 20, 40 and 60 turn template 4.
INSTANTIATE_TEST_SUITE_P(Shipped, DrawTemplatesTest,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 29,
                                           40, 50, 60, 70));

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "tests/board/BoardFixture.h"

// The saga levels of walls, ice, boxes, tubes, one-side blocks, water, clouds, grass, switches,
// eggs, pearls, beehives, fossils, ovens, jam shelves, logs, sheep, dolls, bulls and owls.
class ElementLevelsTest : public BoardFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The bot's result on the level with the seed.
  std::string Play(int seed) {
    Restart();
    ABTestManager::ResetConfigs();
    engine::Random::InitState(seed);
    GameBoardManager* board = BuildAsset("Levels/" + std::to_string(GetParam()));
    if (!board) return "no level";
    AutoplayBot* bot = board->gameObject()->AddComponent<AutoplayBot>();
    if (!app().StepUntil([bot] { return bot->finished(); }, 3600)) return "unfinished";
    std::printf("Levels/%d seed %d: %s after %d links\n", GetParam(), seed, bot->result().c_str(), bot->links());
    return bot->result();
  }
};

TEST_P(ElementLevelsTest, TheBotPlaysTheLevelToAResultAndWinsItWithOneOfAFewSeeds) {
  int wins = 0;
  for (int seed = 1; seed <= 4; ++seed) {
    std::string result = Play(seed);
    EXPECT_TRUE(result == "won" || result == "lost") << "seed " << seed << ": " << result;
    wins += result == "won" ? 1 : 0;
  }
  EXPECT_GE(wins, 1);
}

INSTANTIATE_TEST_SUITE_P(Saga, ElementLevelsTest, ::testing::Range(21, 37));
// Sponges, paint balls, clovers, and the three together.
INSTANTIATE_TEST_SUITE_P(SagaSpecials, ElementLevelsTest, ::testing::Range(37, 41));

// Sheep, dolls, bulls, owls, two-layer boxes and the levels that mix every kind.
INSTANTIATE_TEST_SUITE_P(MixedSaga, ElementLevelsTest, ::testing::Range(41, 49));

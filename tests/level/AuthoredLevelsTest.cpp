#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/present/Assets.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "board/LevelData.h"
#include "level/LevelGoal.h"
#include "tests/board/BoardFixture.h"

namespace {

// The bot's wins must use at least this share of a level's moves on average over the seeds: a
// level that a plain longest-link player finishes with four fifths of its moves left teaches
// nothing and gives its stars away.
constexpr double kFairShare = 0.25;
constexpr int kSeeds = 4;
// Goal slots the level's top bar shows beside the moves counter without covering it.
constexpr int kGoalsTheBarHolds = 5;

// Every level we authored for the early saga, by number.
std::vector<int> AuthoredLevels() {
  std::vector<int> levels;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Path("Levels"))) {
    if (entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    if (!stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      levels.push_back(std::stoi(stem));
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::vector<int32_t> Goals(const LevelData& d) {
  std::vector<int32_t> goals;
  for (int32_t counter : d.goals) goals.push_back(counter);
  return goals;
}

class AuthoredLevelsTest : public BoardFixture, public ::testing::WithParamInterface<int> {
 protected:
  std::string Name() const { return "Levels/" + std::to_string(GetParam()); }
};

TEST(AuthoredLevels, TheFolderHoldsTheEarlySaga) { EXPECT_GE(AuthoredLevels().size(), 48u); }

// The first end-of-turn pass after the build (bulls, clovers, owls, ...) takes nothing off a goal:
// the player's first link is what starts the level.
TEST_P(AuthoredLevelsTest, NoGoalMovesBeforeTheFirstLink) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(::testing::Message() << Name() << " seed " << seed);
    Restart();
    ABTestManager::ResetConfigs();
    engine::Random::InitState(seed);
    GameBoardManager* board = BuildAsset(Name());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(app().StepUntil([board] { return board->boardGenerated(); }, 5));
    goal().UpdateGoaldsText(true);
    const std::vector<int32_t> before = Goals(goal().levelData);
    EXPECT_LE(std::count_if(before.begin(), before.end(), [](int32_t n) { return n > 0; }), kGoalsTheBarHolds);
    ASSERT_TRUE(app().StepUntil([board] { return AutoplayBot::BoardIdle(*board); }, 20));
    goal().UpdateGoaldsText(false);
    const std::vector<int32_t> after = Goals(goal().levelData);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "goal counter " << i;
  }
}

// The bot plays every seed to a result, wins at least one, and its wins need a fair share of the
// moves.
TEST_P(AuthoredLevelsTest, TheBotNeedsAFairShareOfTheMoves) {
  double shares = 0;
  int wins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Restart();
    ABTestManager::ResetConfigs();
    engine::Random::InitState(seed);
    GameBoardManager* board = BuildAsset(Name());
    ASSERT_NE(board, nullptr);
    const int moves = goal().levelData.moves;
    AutoplayBot* bot = board->gameObject()->AddComponent<AutoplayBot>();
    ASSERT_TRUE(app().StepUntil([bot] { return bot->finished(); }, 3600)) << Name() << " seed " << seed;
    const double share = static_cast<double>(goal().movesUsed) / std::max(1, moves);
    std::printf("%s seed %d: %s, %d of %d moves (%.2f)\n", Name().c_str(), seed, bot->result().c_str(),
                goal().movesUsed, moves, share);
    if (bot->result() != "won") continue;
    ++wins;
    shares += share;
  }
  ASSERT_GE(wins, 1) << Name();
  EXPECT_GE(shares / wins, kFairShare) << Name() << ": the bot's wins used too few of the moves";
}

INSTANTIATE_TEST_SUITE_P(Saga, AuthoredLevelsTest, ::testing::ValuesIn(AuthoredLevels()));

}  // namespace

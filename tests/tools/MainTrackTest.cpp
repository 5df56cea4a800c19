#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "MainTrackGenerator.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "level/CreatRandomLevel.h"
#include "level/LevelLoader.h"
#include "tests/level/SessionFixture.h"

namespace {

std::string ReadAsset(int n) {
  std::ifstream in(engine::Assets::Path("DOTS/" + std::to_string(n) + ".json"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sanitizer builds play a sample: every twentieth definition.
#if defined(__SANITIZE_ADDRESS__)
#define ORBILUNE_SAMPLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBILUNE_SAMPLED 1
#endif
#endif
#ifdef ORBILUNE_SAMPLED
constexpr int kStride = 20;
#else
constexpr int kStride = 1;
#endif

// The definitions from first to first + kChunk - 1, one test each chunk so that they run side by side.
constexpr int kChunk = 50;

}  // namespace

// Every definition of the main track is there and is what the hard test says of it: the saga
// plays definition n at level n + 99 with n - 1 main-track levels won, and asks it.
class MainTrackDefinitionsTest : public SessionFixture {};

TEST_F(MainTrackDefinitionsTest, EachLoadsAndItsDifficultyIsTheHardTestsAnswer) {
  auto* modes = engine::GameObject::Create("CreatRandomLevel")->AddComponent<CreatRandomLevel>();
  modes->LoadDifficultyLists();
  for (int n = 1; n <= MainTrackGenerator::kLevels; ++n) {
    SCOPED_TRACE("DOTS/" + std::to_string(n));
    std::optional<LevelInfo> info = LevelLoader::LoadMain(n);
    ASSERT_TRUE(info);
    Game().DotsLevels = n - 1;
    EXPECT_EQ(modes->IsHardLevel(n + 99), info->difficulty == LevelDifficulty::Hard);
    EXPECT_EQ(modes->IsSHardLevel(n + 99), info->difficulty == LevelDifficulty::Superhard);
    EXPECT_EQ(info->difficulty, MainTrackGenerator::DifficultyFor(n));
  }
  EXPECT_FALSE(LevelLoader::Exists(LevelLoader::kMainTrack, MainTrackGenerator::kLevels + 1));
}

// A tutorial's hand traces a move on its level: the traced cells hold pieces of one colour.
TEST_F(MainTrackDefinitionsTest, EachTutorialsTracedMoveIsOnItsLevel) {
  int traced = 0;
  for (int n = 1; n <= MainTrackGenerator::kLevels; ++n) {
    const auto cells = MainTrackGenerator::TracedCells(n);
    if (cells.empty()) continue;
    SCOPED_TRACE("DOTS/" + std::to_string(n));
    std::optional<LevelInfo> info = LevelLoader::LoadMain(n);
    ASSERT_TRUE(info);
    std::optional<PlayerType> colour;
    for (auto [x, z] : cells) {
      ASSERT_LT(x, info->Grid_Width);
      ASSERT_LT(z, info->Grid_Height);
      const PlayerType kind = info->Tiles[static_cast<size_t>(info->TileIndex(x, z))].ColorTileType;
      EXPECT_TRUE(IsColorKind(kind)) << x << "," << z;
      if (colour) {
        EXPECT_EQ(kind, *colour) << x << "," << z;
      }
      colour = kind;
    }
    ++traced;
  }
  EXPECT_EQ(traced, 14) << "the flying-bomb level and the thirteen traced tutorials";
}

// The bot wins each definition in at least three of its five trial seeds, each such win using a
// share of the moves inside the band of the definition's difficulty.
class MainTrackPlayTest : public ::testing::TestWithParam<int> {};

TEST_P(MainTrackPlayTest, TheBotWinsEachInsideItsBand) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const int first = GetParam();
  for (int n = first; n < first + kChunk && n <= MainTrackGenerator::kLevels; n += kStride) {
    SCOPED_TRACE("DOTS/" + std::to_string(n));
    std::optional<LevelInfo> info = LevelLoader::LoadMain(n);
    ASSERT_TRUE(info);
    MainTrackGenerator::Trial trial = MainTrackGenerator::Play(*info);
    EXPECT_GE(trial.FittingWins(MainTrackGenerator::BandFor(info->difficulty)), MainTrackGenerator::kWinsNeeded)
        << trial.Wins() << " won, median share " << trial.MedianShare() << " of " << info->moves << " moves";
  }
}

INSTANTIATE_TEST_SUITE_P(Chunks, MainTrackPlayTest,
                         ::testing::Range(1, MainTrackGenerator::kLevels + 1, kChunk),
                         [](const ::testing::TestParamInfo<int>& p) { return "From" + std::to_string(p.param); });

// The generator makes the committed files again from its seed (a sample across the track).
TEST(MainTrackGeneratorTest, MakesTheCommittedDefinitionsAgain) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  for (int n : {1, 2, 3, 11, 25, 100, 211, 511, 836, 1061, 1135}) {
    SCOPED_TRACE("DOTS/" + std::to_string(n));
    EXPECT_EQ(MainTrackGenerator::Text(MainTrackGenerator::Make(n).info), ReadAsset(n));
  }
}

// No Hard or Superhard definition is played at a saga level that is a multiple of five.
TEST(MainTrackGeneratorTest, DifficultiesFollowTheSagaRule) {
  int hard = 0, super = 0;
  for (int n = 1; n <= MainTrackGenerator::kLevels; ++n) {
    const LevelDifficulty d = MainTrackGenerator::DifficultyFor(n);
    if (d == LevelDifficulty::Normal) continue;
    EXPECT_NE((n + 99) % 5, 0) << n;
    (d == LevelDifficulty::Hard ? hard : super) += 1;
  }
  EXPECT_GT(hard, 150);
  EXPECT_GT(super, 80);
}

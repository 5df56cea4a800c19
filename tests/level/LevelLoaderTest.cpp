/*
 * Pins down how level definitions travel from JSON text to a LevelInfo and back. Load and its two
 * track variants find a file by name, while FromText takes the text itself, which lets the tests
 * feed in broken input without files. Both return an empty optional on refusal and leave the
 * reason in the engine log, so the tests check the result and the log together. Because the log
 * gathers messages over a test, loops that load several levels clear it before each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "level/LevelLoader.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Binary mode hands the bytes over unchanged, which matters for the byte-order mark and for line
// ends. A file that cannot be opened gives an empty string and no error, so callers that need the
// text have to check for that.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
// Taken from the path the compiler was given for this source file, so the broken files are read
// from the source tree and not from the assets root.
const fs::path kMalformed = fs::path(__FILE__).parent_path() / "malformed";
}  // namespace

class LevelLoaderTest : public EngineTest {};

TEST_F(LevelLoaderTest, TileIndexRunsRowByRowFromTheTopRow) {
  LevelInfo info;
  info.Grid_Width = 7;
  info.Grid_Height = 9;
  // z counts upwards from the bottom row, while the index starts at the top: index = (Grid_Height
  // - 1 - z) * Grid_Width + x. For x 3, z 4 on the 7x9 board that is (8 - 4) * 7 + 3 = 31.
  struct Case {
    int x, z, index;
  };
  for (Case c : {Case{0, 8, 0}, Case{6, 8, 6}, Case{0, 7, 7}, Case{0, 0, 56}, Case{6, 0, 62}, Case{3, 4, 31}}) {
    EXPECT_EQ(info.TileIndex(c.x, c.z), c.index) << c.x << "," << c.z;
  }
}

TEST_F(LevelLoaderTest, NamesFollowTheTwoTracks) {
  EXPECT_EQ(LevelLoader::FormatName(LevelLoader::kClassicTrack, 12), "Levels/12");
  EXPECT_EQ(LevelLoader::FormatName(LevelLoader::kMainTrack, 1135), "DOTS/1135");
}

TEST_F(LevelLoaderTest, MissingMembersKeepTheDefaultsOfANewDefinition) {
  // Three ways to leave a member at its default: absent, given as null, or misspelt, since an
  // unknown member is skipped. The colour list is given because an empty one is refused.
  std::optional<LevelInfo> info = LevelLoader::FromText(R"({"AvailableColors": [3], "Unknown": 5, "moves": null})", "t");
  ASSERT_TRUE(info);
  LevelInfo expected;
  // Kind 3 in the text is PlayerRed. Comparing the whole struct against a new LevelInfo also
  // covers the members that have no check of their own below.
  expected.AvailableColors = {PlayerType::PlayerRed};
  EXPECT_EQ(*info, expected);
  EXPECT_EQ(info->Grid_Width, 6);
  EXPECT_EQ(info->moves, 10);
  EXPECT_EQ(info->maxJokersOnBoard, 7);
  EXPECT_EQ(info->maxSpecialItemsOnBoard, 2);
  EXPECT_EQ(info->maxLayredBombOnBoard, 3);
  EXPECT_EQ(info->maxPairsOnBoard, 4);
  EXPECT_EQ(info->BullsSpawnRate, 10);
  EXPECT_TRUE(info->Spawn && info->Sort && info->DynamicDiff);
}

TEST_F(LevelLoaderTest, WrittenDefinitionReadsBackTheSame) {
  std::optional<LevelInfo> info = LevelLoader::Load("Fixtures/jokers9x9");
  ASSERT_TRUE(info);
  // The added layer uses values that differ from one another, a negative one among them, so a
  // member dropped or swapped while writing would break the comparison.
  info->Waters.push_back({TileType::RandomColor, PlayerType::Switch, PlayerColor::Yellow, PlayerDirection::Left, 2, -1});
  info->difficulty = LevelDifficulty::Superhard;
  std::optional<LevelInfo> again = LevelLoader::FromText(LevelLoader::ToText(*info), "again");
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *info);
}

TEST_F(LevelLoaderTest, EveryAuthoredLevelLoadsCleanly) {
  int count = 0;
  for (const char* track : {"Levels", "DOTS", "Fixtures"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(engine::Assets::Root()) / track)) {
      std::string name = std::string(track) + "/" + entry.path().stem().string();
      // Without clearing, a warning about one level would also fail the levels loaded after it.
      engine::Log::Clear();
      std::optional<LevelInfo> info = LevelLoader::Load(name);
      ASSERT_TRUE(info) << name;
      // Layouts are complete (a fixture that leaves tiles out builds its own definition).
      EXPECT_FALSE(engine::Log::Contains("tiles for")) << name;
      EXPECT_EQ(info->Tiles.size(), static_cast<size_t>(info->Grid_Width * info->Grid_Height)) << name;
      ++count;
    }
  }
  // The loop passes when it finds nothing, so the count makes sure that levels were really read.
  EXPECT_GE(count, 4);
}

TEST_F(LevelLoaderTest, AuthoredLevelsAreTheOnesTheGameExpects) {
  std::optional<LevelInfo> random6 = LevelLoader::LoadClassic(1);
  ASSERT_TRUE(random6);
  EXPECT_TRUE(random6->IsRandom);
  EXPECT_EQ(random6->Grid_Width * random6->Grid_Height, 36);
  EXPECT_EQ(random6->AvailableColors.size(), 4u);
  std::optional<LevelInfo> big = LevelLoader::Load("Fixtures/jokers9x9");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->Grid_Width, 9);
  EXPECT_EQ(big->Grid_Height, 9);
  EXPECT_EQ(big->AvailableColors.size(), 6u);
  EXPECT_EQ(big->AvailableColors.back(), PlayerType::Joker);
  std::optional<LevelInfo> holes = LevelLoader::LoadClassic(2);
  ASSERT_TRUE(holes);
  EXPECT_FALSE(holes->IsRandom);
  int empty = 0;
  // The comparison adds 1 for an empty cell and 0 for another; the level is expected to have
  // holes, however many.
  for (const TileData& t : holes->Tiles) empty += t.ColorTileType == PlayerType::Empty;
  EXPECT_GT(empty, 0);
}

TEST_F(LevelLoaderTest, MissingDefinitionIsALogLineAndNoLevel) {
  // The log must show the full name built from track and number, DOTS/99999, which tells the
  // reader which file was looked for.
  EXPECT_FALSE(LevelLoader::LoadMain(99999));
  EXPECT_TRUE(engine::Log::Contains("Level 'DOTS/99999' not found"));
  EXPECT_FALSE(LevelLoader::Load("../CMakeLists"));
}

// A text that must be refused, with the message expected after the "Level 'bad': " prefix. The
// message is searched for inside the log, so its beginning is enough, as in "board size 6x21".
struct MalformedCase {
  const char* text;
  const char* logged;
  // GoogleTest finds this by argument-dependent lookup and prints the JSON text for a failing case
  // instead of the raw bytes of the struct.
  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.text; }
};

class MalformedLevelTest : public EngineTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedLevelTest, IsRefusedWithAClearLine) {
  EXPECT_FALSE(LevelLoader::FromText(GetParam().text, "bad"));
  // On failure the last log entry is printed. The check for an empty log must come first, because
  // back() on an empty container is undefined.
  EXPECT_TRUE(engine::Log::Contains(std::string("Level 'bad': ") + GetParam().logged))
      << (engine::Log::Entries().empty() ? "" : engine::Log::Entries().back().message);
}

// The cases go from text that is not JSON, through a wrong top-level value and wrong member types,
// to values out of range and faults inside list entries. Well-formed objects aimed at another
// member carry a colour list, since an empty one would be refused for its own reason. Members left
// out take their defaults, which is why a width of 0 is reported as 0x6. An entry's message names
// the list, the entry's index from 0 and then the member, so the second of two Waters entries is
// entry 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedLevelTest,
    ::testing::Values(
        MalformedCase{"", "not valid JSON"}, MalformedCase{R"({"Grid_Width": 7,)", "not valid JSON"},
        MalformedCase{"[1, 2]", "not a JSON object"}, MalformedCase{"42", "not a JSON object"},
        MalformedCase{R"({"Grid_Width": "7", "AvailableColors": [0]})",
                      "member 'Grid_Width' is not a 32-bit whole number"},
        MalformedCase{R"({"moves": 2.5, "AvailableColors": [0]})", "member 'moves' is not a 32-bit whole number"},
        MalformedCase{R"({"moves": 4294967296, "AvailableColors": [0]})", "member 'moves' is not a 32-bit"},
        MalformedCase{R"({"Grid_Width": 0, "AvailableColors": [0]})", "board size 0x6 is outside 1..20"},
        MalformedCase{R"({"Grid_Height": 21, "AvailableColors": [0]})", "board size 6x21"},
        MalformedCase{R"({"IsRandom": 1, "AvailableColors": [0]})", "member 'IsRandom' is not true or false"},
        MalformedCase{R"({"difficulty": 3, "AvailableColors": [0]})", "member 'difficulty' 3 is not a difficulty"},
        MalformedCase{R"({"AvailableColors": []})", "AvailableColors is empty"},
        MalformedCase{R"({"Grid_Width": 3})", "AvailableColors is empty"},
        MalformedCase{R"({"AvailableColors": [0, 8]})", "AvailableColors holds Random"},
        MalformedCase{R"({"AvailableColors": [0, -7]})", "member 'AvailableColors' entry 1: -7 is not a piece kind"},
        MalformedCase{R"({"AvailableColors": [0], "Tiles": {}})", "member 'Tiles' is not a list"},
        MalformedCase{R"({"AvailableColors": [0], "Tiles": [3]})", "member 'Tiles' entry 0: is not an object"},
        MalformedCase{R"({"AvailableColors": [0], "Tiles": [{"ColorTileType": 40}]})",
                      "member 'Tiles' entry 0: member 'ColorTileType' 40 is not a piece kind"},
        MalformedCase{R"({"AvailableColors": [0], "Waters": [{}, {"ColorVariation": 6}]})",
                      "member 'Waters' entry 1: member 'ColorVariation' 6 is not a colour"},
        MalformedCase{R"({"AvailableColors": [0], "Tiles": [{"TileType": 2}]})", "member 'Tiles' entry 0: member 'TileType' 2 is not a tile type"},
        MalformedCase{R"({"AvailableColors": [0], "Tiles": [{"TileValue": true}]})",
                      "member 'Tiles' entry 0: member 'TileValue' is not a 32-bit whole number"},
        // Counts that would overflow the goals' sum, or that no level could mean.
        MalformedCase{R"({"Grid_Width":7,"Grid_Height":7,"AvailableColors":[0,1],"moves":10,"r_Balls":2147483647,"g_Balls":20})",
                      "member 'r_Balls' 2147483647 is past the bound of 9999"},
        MalformedCase{R"({"AvailableColors": [0], "moves": -2147483648})", "member 'moves' -2147483648 is past the bound"},
        MalformedCase{R"({"AvailableColors": [0], "Any_Balls": 10000})", "member 'Any_Balls' 10000 is past the bound"},
        MalformedCase{R"({"Grid_Width": 100000, "Grid_Height": 100000, "AvailableColors": [0]})",
                      "member 'Grid_Width' 100000 is past the bound"},
        MalformedCase{R"({"AvailableColors": [0], "moves": 1e400})", "not valid JSON"},
        MalformedCase{R"({"AvailableColors": [0], "moves": NaN})", "not valid JSON"},
        MalformedCase{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "not valid JSON"}));

// A file past the size cap is refused before it is read.
TEST_F(LevelLoaderTest, AFileLargerThanADefinitionCanBeIsRefusedUnread) {
  TempDir root;
  fs::create_directories(root.path() / "Levels");
  // The filler sits in an unknown member of otherwise valid JSON, so size is the only ground for
  // refusal. With the text around it, the file ends up slightly longer than kMaxFileBytes.
  std::string padded = R"({"AvailableColors": [0], "note": ")";
  padded.append(LevelLoader::kMaxFileBytes, 'x');
  padded += "\"}";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the loader opens it.
  std::ofstream(root.path() / "Levels/1.json") << padded;
  std::ofstream(root.path() / "Levels/2.json") << R"({"AvailableColors": [0]})";
  engine::Assets::SetRoot(root.path().string());
  EXPECT_FALSE(LevelLoader::LoadClassic(1));
  EXPECT_TRUE(engine::Log::Contains("Level 'Levels/1': the file holds " + std::to_string(padded.size()) +
                                    " bytes, more than the 1048576 a definition may"));
  // The small file under the same root does load, which shows that the refusal above did not come
  // from the changed root.
  EXPECT_TRUE(LevelLoader::LoadClassic(2));
}

// Hand-written broken level files, kept as they were found.
TEST_F(LevelLoaderTest, MalformedLevelFilesAreRefused) {
  struct FileCase {
    const char* file;
    const char* logged;
  };
  for (FileCase c : {FileCase{"truncated.json", "not valid JSON"},
                     FileCase{"unknown_kind.json", "member 'Tiles' entry 1: member 'ColorTileType' 41 is not a piece kind"},
                     FileCase{"negative_width.json", "board size -3x9"},
                     FileCase{"box_as_colour.json", "AvailableColors holds Box"},
                     FileCase{"text_width.json", "member 'Grid_Width' is not a 32-bit whole number"},
                     FileCase{"no_colours.json", "AvailableColors is empty"},
                     FileCase{"bad_direction.json", "7 is not a direction"},
                     FileCase{"deep_nesting.json", "member 'Tiles' entry 0: is not an object"}}) {
    engine::Log::Clear();
    std::string text = ReadFile(kMalformed / c.file);
    // A file that could not be read would arrive as empty text, and that is refused as "not valid
    // JSON" too. Without this check the truncated.json case would pass even if its file were gone.
    ASSERT_FALSE(text.empty()) << c.file;
    EXPECT_FALSE(LevelLoader::FromText(text, c.file)) << c.file;
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.file;
  }
  // A byte-order mark in front of the text is not a fault.
  EXPECT_TRUE(LevelLoader::FromText(ReadFile(kMalformed / "byte_order_mark.json"), "bom"));
}

// A member given twice holds its last value, whether the text is plain or needs the general
// parser (an escape in a string).
TEST_F(LevelLoaderTest, AMemberGivenTwiceHoldsItsLastValue) {
  // Both texts repeat a member at the top level and inside a tile, and they differ only in the
  // note. Raw strings keep the backslashes, so the parser itself meets the escapes. Either way 9
  // must win over 3, and 4 over 1.
  for (const char* text : {R"({"moves": 3, "AvailableColors": [0], "moves": 9, "Tiles": [{"TileValue": 1, "TileValue": 4}]})",
                           R"({"moves": 3, "AvailableColors": [0], "moves": 9, "Tiles": [{"TileValue": 1, "TileValue": 4}],
                               "note": "caf\u00e9 \"quoted\""})"}) {
    std::optional<LevelInfo> info = LevelLoader::FromText(text, "twice");
    ASSERT_TRUE(info) << text;
    EXPECT_EQ(info->moves, 9) << text;
    ASSERT_EQ(info->Tiles.size(), 1u) << text;
    EXPECT_EQ(info->Tiles[0].TileValue, 4) << text;
  }
}

TEST_F(LevelLoaderTest, OddButPlayableDefinitionsLoadWithAWarning) {
  // Kind 18 is the joker, so this list is not empty yet holds no colour: that earns a warning, not
  // a refusal.
  std::optional<LevelInfo> jokers = LevelLoader::FromText(R"({"AvailableColors": [18, 18]})", "jokers");
  ASSERT_TRUE(jokers);
  EXPECT_TRUE(engine::Log::Contains("holds only jokers"));
  // One tile for a 2x2 board is reported as 1 of 4 but still gives a level, unlike a tile that is
  // itself malformed.
  std::optional<LevelInfo> shortLayout =
      LevelLoader::FromText(R"({"Grid_Width": 2, "Grid_Height": 2, "AvailableColors": [0], "Tiles": [{}]})", "short");
  ASSERT_TRUE(shortLayout);
  EXPECT_TRUE(engine::Log::Contains("Tiles holds 1 tiles for 4 cells"));
}

TEST_F(LevelLoaderTest, CellLayerCountsReadTheWaters) {
  LevelInfo info;
  // The first and third entries are identical and both count, so Ice comes to 2: entries are
  // counted, not distinct cells.
  info.Waters = {{TileType::Color, PlayerType::Ice, {}, {}, 0, 0},
                 {TileType::Color, PlayerType::Switch, {}, {}, 0, 1},
                 {TileType::Color, PlayerType::Ice, {}, {}, 0, 0}};
  EXPECT_EQ(info.GetObjectivesAutomatic(PlayerType::Ice), 0);  // the layer is not used
  info.Dots = true;
  EXPECT_EQ(info.GetObjectivesAutomatic(PlayerType::Ice), 2);
  EXPECT_EQ(info.GetWaterObjectivesAutomatic(PlayerType::Switch), 1);
  EXPECT_EQ(info.GetIceObjectivesAutomatic(), 2);
  EXPECT_TRUE(engine::Log::Contains("Found ICE, 2"));
  // An empty list makes Initialize fill in 41 kinds. FromText refuses an empty list, so this
  // concerns definitions built in code.
  info.AvailableColors.clear();
  info.Initialize();
  EXPECT_EQ(info.AvailableColors.size(), 41u);
}

/*
 * Checks which level definition LevelGoal picks for a saga level and which modes and switches it
 * sets on the way. The fixture writes its own definitions with telling move counts, so the number
 * returned by Choose identifies the definition. The choice depends on shared state, namely the
 * saved game record, the ABTestManager settings, the difficulty lists in modes and the
 * preferences, and each test sets what it needs before it chooses. A stored draw in the
 * preferences links one choice to the next. The last test asks modes about difficulty without
 * choosing a level.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/DebugHack.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Random.h"
#include "level/CustomLevelLoader.h"
#include "level/LevelGoal.h"
#include "SessionFixture.h"

using engine::Prefs;

namespace {

// Definitions tell themselves apart by their moves: classic n has 10 + n, main-track n 100 + n.
class LevelChoiceTest : public SessionFixture {
 protected:
  static constexpr int kClassic = 12;
  static constexpr int kMain = 30;

  void SetUp() override {
    SessionFixture::SetUp();
    UseOwnAssets();
    for (int n = 1; n <= kClassic; ++n) Write("Levels/" + std::to_string(n), Definition(10 + n));
    for (int n = 1; n <= kMain; ++n) Write("DOTS/" + std::to_string(n), Definition(100 + n));
    // These two replace the plain definitions from the loop but keep their moves, so 117 and 123
    // still identify them. They are the only main-track definitions written with a difficulty.
    Write("DOTS/17", Definition(117, LevelDifficulty::Hard));
    Write("DOTS/23", Definition(123, LevelDifficulty::Superhard));
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
  }
  // The definition chosen for saga level `level`: its moves.
  int Choose(int level) {
    goal->levelNumber = level;
    // The same component serves many choices, so a true left by an earlier tutorial level is
    // cleared first.
    goal->showFlyingBoom = false;
    EXPECT_TRUE(goal->AwakeNow()) << "level " << level;
    return goal->levelInfo.moves;
  }

  LevelGoal* goal = nullptr;
};

TEST_F(LevelChoiceTest, EachTrackGivesItsDefinitionAndItsSwitches) {
  struct Row {
    const char* what;
    bool enable;
    // dotsLevels counts the main-track levels already won, so the next one is played: a count of 4
    // gives DOTS/5 with 105 moves, whatever the saga level.
    int variation, dotsLevels, level;
    int moves;
    LevelMode mode;
  } rows[] = {
      {"early saga level: classic track", true, 0, 0, 3, 13, LevelMode::Normal},
      {"main-track selection off: classic track whatever the saved count", false, 0, 4, 11, 21, LevelMode::Normal},
      {"from the variations' start: main track", true, 0, 4, 100, 105, LevelMode::Dots},
      {"a variation above 10 leaves the classic track", true, 11, 6, 3, 107, LevelMode::Dots},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ABTestManager::DotsConfig.Enable = row.enable;
    Game().Variation = row.variation;
    Game().DotsLevels = row.dotsLevels;
    EXPECT_EQ(Choose(row.level), row.moves);
    EXPECT_EQ(modes->levelMode, row.mode);
    bool main = row.mode == LevelMode::Dots;
    EXPECT_EQ(ABTestManager::DotsConfig.DotsLevels, main);
    EXPECT_EQ(goal->stopDynamicD, main);
    if (main) {
      EXPECT_EQ(modes->RunningLevelNum, row.dotsLevels + 1);
    }
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt(LevelGoal::kIsCLevel, -1), 0);
    // Each row starts from the default settings, so the switches of one row do not reach the next.
    ABTestManager::ResetConfigs();
  }
}

TEST_F(LevelChoiceTest, PastTheLastMainLevelADrawIsStoredAndReplayedUntilAWin) {
  ABTestManager::DotsConfig.MaxLevels = kMain;
  // With all 30 levels won the next would be 31, which has no definition, so a level from 10 to 30
  // is drawn.
  Game().DotsLevels = kMain;
  int first = Choose(120) - 100;
  EXPECT_GE(first, 10);
  EXPECT_LE(first, kMain);
  EXPECT_EQ(Prefs::GetInt(LevelGoal::kSavedDotLevel), first);
  EXPECT_EQ(Choose(120) - 100, first) << "a retry replays the stored level";
  EXPECT_EQ(modes->RunningLevelNum, first);
  std::set<int> drawn;
  for (int i = 0; i < 40; ++i) {
    // A stored 0 means that no draw is kept, so each turn of the loop draws anew.
    Prefs::SetInt(LevelGoal::kSavedDotLevel, 0);  // what a win does
    drawn.insert(Choose(120) - 100);
  }
  // A std::set is ordered, so its first and last elements are the lowest and highest level drawn.
  EXPECT_GE(*drawn.begin(), 10);
  EXPECT_LE(*drawn.rbegin(), kMain);
  // 40 draws from 21 possible levels should give far more than 5 different ones; a draw that kept
  // returning the same level would fail here.
  EXPECT_GT(drawn.size(), 5u);
}

TEST_F(LevelChoiceTest, AStoredLevelBeyondTheLastIsDrawnAgainOfTheWantedDifficulty) {
  struct Row {
    const char* what;
    std::vector<int> hard, superHard;
    int moves;  // -1: any level from 10 to the last
  } rows[] = {
      {"no difficulty wanted", {}, {}, -1},
      {"hard wanted: only DOTS/17 is hard", {kMain + 1}, {}, 117},
      {"super hard wanted: only DOTS/23 is", {}, {kMain + 1}, 123},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ABTestManager::DotsConfig.MaxLevels = kMain;
    Game().DotsLevels = kMain;
    modes->hard = row.hard;
    modes->superHard = row.superHard;
    // 1200 lies above MaxLevels, so it cannot be replayed and forces a new draw, which must then
    // replace it in the preferences.
    Prefs::SetInt(LevelGoal::kSavedDotLevel, 1200);
    int moves = Choose(131);
    if (row.moves < 0) {
      EXPECT_GE(moves, 110);
      EXPECT_LE(moves, 100 + kMain);
    } else {
      EXPECT_EQ(moves, row.moves);
    }
    EXPECT_EQ(Prefs::GetInt(LevelGoal::kSavedDotLevel), moves - 100);
  }
}

TEST_F(LevelChoiceTest, TheDifficultyRedrawEndsWhenNoDefinitionHasTheDifficulty) {
  ABTestManager::DotsConfig.MaxLevels = kMain;
  Game().DotsLevels = kMain;
  Write("DOTS/17", Definition(117));  // no hard definition left
  modes->hard = {kMain + 1};
  Prefs::SetInt(LevelGoal::kSavedDotLevel, 1200);
  // The search for a hard level cannot succeed, so it has to stop by itself, log a message and
  // still return a level from 10 to 30.
  int moves = Choose(131);
  EXPECT_GE(moves, 110);
  EXPECT_LE(moves, 100 + kMain);
  EXPECT_TRUE(engine::Log::Contains("has difficulty 1"));
}

TEST_F(LevelChoiceTest, ReplacementsAndMoveOverridesApplyOnlyWhereTheyMatch) {
  Game().DotsLevels = 4;  // main-track level 5
  engine::Application::SetVersion("2.0");
  struct Row {
    const char* what;
    // The key is the main-track level, the first entry names the definition to use, and the
    // entries after it are the versions it applies to. With "5": ["22", "1.9", "2.0"] under
    // version 2.0, DOTS/22 and its 122 moves are used. The moves override is looked up by the
    // level replaced, 5 and not 22. Text that does not parse leaves the choice as it was.
    std::string replace, moves;
    int expected;
  } rows[] = {
      {"nothing configured", "", "", 105},
      {"replaced under the running version", R"({"5": ["22", "1.9", "2.0"]})", "", 122},
      {"another version", R"({"5": ["22", "2.1"]})", "", 105},
      {"a name without versions", R"({"5": ["22"]})", "", 105},
      {"another level", R"({"6": ["22", "2.0"]})", "", 105},
      {"not JSON", "{5: [22", "", 105},
      {"moves overridden", "", R"({"5": 7})", 7},
      {"moves of the replacement overridden", R"({"5": ["22", "2.0"]})", R"({"5": 9})", 9},
      {"moves not JSON", "", "[5, 7", 105},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ABTestManager::DotsConfig.ReplaceLevel = row.replace;
    ABTestManager::DotsConfig.LevelMoves = row.moves;
    EXPECT_EQ(Choose(120), row.expected);
  }
}

TEST_F(LevelChoiceTest, TheTutorialLevelIsChosenUntilItIsWon) {
  ABTestManager::GamePlayConfig.ThreeShape = true;
  struct Row {
    int savedLevel, level;
    int tutorialsWon;
    int moves;
  } rows[] = {
      {30, 31, 0, 41},   // classic below 32: its own level
      {31, 32, 0, 102},  // classic from 32: main-track 2
      {31, 32, 1, 42},   // won once: never again
      {99, 100, 0, 102}, // main track from 51
  };
  // SetUp writes classic definitions only up to 12, so the two needed here are added, again with
  // 10 + n moves.
  Write("Levels/31", Definition(41));
  Write("Levels/32", Definition(42));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    Game().Level = row.savedLevel;
    // The ordinary main-track choice would be DOTS/8 with 108 moves, so 102 can only mean the
    // tutorial level.
    Game().DotsLevels = 7;
    Prefs::SetInt(LevelGoal::kFlyingBTutorials, row.tutorialsWon);
    EXPECT_EQ(Choose(row.level), row.moves);
    EXPECT_EQ(goal->showFlyingBoom, row.moves == 102);
  }
}

TEST_F(LevelChoiceTest, PastTheLastAuthoredClassicLevelAStoredDrawIsPlayed) {
  // Level 17 has no classic definition, so one from 10 to 12 is drawn. It is kept under the same
  // key as the main-track draw, and the second call replays it.
  int first = Choose(kClassic + 5) - 10;
  EXPECT_GE(first, 10);
  EXPECT_LE(first, kClassic);
  EXPECT_EQ(Prefs::GetInt(LevelGoal::kSavedDotLevel), first);
  EXPECT_EQ(Choose(kClassic + 5) - 10, first);
  EXPECT_FALSE(engine::Log::Contains("not found")) << "a missing definition is looked for, not loaded";
}

TEST_F(LevelChoiceTest, ADeveloperLevelWinsOverEveryTrack) {
  DebugHack::AllowInReleaseBuilds = true;
  auto* custom = engine::GameObject::Create("CustomLevelLoader")->AddComponent<CustomLevelLoader>();
  custom->useCustomLevel = true;
  // 77 moves match no definition on either track, and level 3 would otherwise give 13.
  custom->levelSOS = Definition(77);
  custom->ISSquareConnect = false;
  EXPECT_EQ(Choose(3), 77);
  EXPECT_TRUE(goal->stopDynamicD);
  EXPECT_FALSE(ABTestManager::DotsConfig.SquareConnect);
  // The flag is static, so it is turned off again for the tests that follow.
  DebugHack::AllowInReleaseBuilds = false;
}

TEST_F(LevelChoiceTest, TheWinStreakRunsFromItsStartLevelOnWeekendsOrWhenForced) {
  struct Row {
    int level;
    bool weekendOnly, allDays;
    int forced;
    bool weekend;
    bool streak;
  } rows[] = {
      {107, false, false, 0, false, false},  // below the start
      {108, false, false, 0, false, true},   // every day
      {108, true, false, 0, false, false},   // weekend only, a weekday
      {108, true, false, 0, true, true},     // weekend only, a Saturday
      {108, true, true, 0, false, true},     // all days
      {108, true, false, 1, false, true},    // forced
      {108, false, false, 1, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    // 2026-12-26 is a Saturday, 2026-12-23 a Wednesday.
    engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, row.weekend ? 26 : 23, 12, 0, 0, 0,
                                                      engine::DateTimeKind::Local));
    ABTestManager::DotsConfig.WeekEndWinStreak = row.weekendOnly;
    ABTestManager::LevelVariations.WinStreakAllDays = row.allDays;
    Prefs::SetInt(LevelGoal::kForceStreak, row.forced);
    Game().DotsLevels = 4;
    Choose(row.level);
    EXPECT_EQ(ABTestManager::DotsConfig.WinStreak, row.streak);
  }
}

// The sources are asked in order. Saga level 9 is hard by the list, but at variation 10 it is hard
// because DOTS/17 comes next. Level 105 is not hard although DOTS/17 comes next, since the
// multiple of 5 decides first. Past the last level, 128 gives 28 % 20 = 8 and counts as both hard
// and super hard. With no next definition, the stored level 17 decides for 121.
TEST_F(LevelChoiceTest, TheHardTestFollowsTheListsThenTheRulesThenTheNextDefinition) {
  modes->hard = {9, 14};
  modes->superHard = {20};
  ABTestManager::DotsConfig.MaxLevels = kMain;
  struct Row {
    int level, variation, dotsLevels, saved;
    bool hard, superHard;
  } rows[] = {
      {9, 0, 0, 0, true, false},        // the list
      {20, 0, 0, 0, false, true},
      {10, 0, 0, 0, false, false},
      {9, 10, 16, 0, true, false},      // a variation of 10 or more skips the lists: DOTS/17 is hard
      {105, 0, 16, 0, false, false},    // a multiple of 5
      {108, 0, kMain + 1, 0, true, true},  // past the last: (level - 100) % 20 == 8
      {128, 0, kMain + 1, 0, true, true},
      {121, 0, 16, 0, true, false},     // DOTS/17 is hard, whatever the level
      {121, 0, 22, 0, false, true},     // DOTS/23 super hard
      {121, 0, kMain + 1, 17, true, false},  // no next definition: the stored one
      {121, 0, 3, 0, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.level << " " << row.dotsLevels);
    Game().Variation = row.variation;
    Game().DotsLevels = row.dotsLevels;
    // Written for each row, 0 included, so a level stored by one row cannot decide the next.
    Prefs::SetInt(LevelGoal::kSavedDotLevel, row.saved);
    // Two separate questions, not one scale: a level may answer yes to both, as 108 does.
    EXPECT_EQ(modes->IsHardLevel(row.level), row.hard);
    EXPECT_EQ(modes->IsSHardLevel(row.level), row.superHard);
  }
}

}  // namespace

/*
 * Checks how the level generator takes its difficulty lists from a JSON asset. Each row puts held
 * values into a fresh component, writes the row's text to a temporary asset folder, loads it, and
 * compares both lists, the maximum level and the log with what the row expects. A readable object
 * replaces the held values, while a missing or malformed asset leaves them as they were and logs a
 * line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "level/CreatRandomLevel.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

// One load: the asset's text going in, then the lists, the maximum and the log line expected
// afterwards. The name also becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct ListsCase {
  const char* name;
  const char* text;  // nullptr: no such asset
  std::vector<int> hard, superHard;
  int maxLevel;
  const char* logged;  // nullptr: nothing said
};

// Lists held before the load: a refused asset leaves these.
const std::vector<int> kHeldHard{7};
const std::vector<int> kHeldSuperHard{8};
constexpr int kHeldMax = 30;

class CreatRandomLevelTest : public EngineTest, public ::testing::WithParamInterface<ListsCase> {
 protected:
  void TearDown() override {
    // The asset root outlives a test, so the one saved at construction is put back before the base
    // class tears down.
    engine::Assets::SetRoot(root_);
    EngineTest::TearDown();
  }
  std::string root_ = engine::Assets::Root();
};

TEST_P(CreatRandomLevelTest, TheDifficultyListsAreReadOrKept) {
  const ListsCase& c = GetParam();
  auto* modes = engine::GameObject::Create("CreatRandomLevel")->AddComponent<CreatRandomLevel>();
  modes->hard = kHeldHard;
  modes->superHard = kHeldSuperHard;
  modes->maxLevel = kHeldMax;
  TempDir dir;
  engine::Assets::SetRoot(dir.str());
  // A null text writes no file, which is how the NoAsset row gets its missing asset. The temporary
  // stream closes at the end of this statement, so the text is written out before the load.
  if (c.text) std::ofstream(dir.path() / "lists.json") << c.text;
  engine::Log::Clear();

  modes->LoadDifficultyLists("lists.json");

  EXPECT_EQ(modes->hard, c.hard);
  EXPECT_EQ(modes->superHard, c.superHard);
  EXPECT_EQ(modes->maxLevel, c.maxLevel);
  if (c.logged) {
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << "expected a line with: " << c.logged;
  } else {
    // Silence is judged by a phrase, not by an empty log, so unrelated lines do no harm.
    EXPECT_FALSE(engine::Log::Contains("difficulty lists"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, CreatRandomLevelTest,
    ::testing::Values(
        ListsCase{"AllThree", R"({"maxLevel":50,"hard":[3,6],"superHard":[4]})", {3, 6}, {4}, 50, nullptr},
        ListsCase{"AbsentMembersAreEmptyAndTheUsualRange", "{}", {}, {}, CreatRandomLevel::kListedLevels, nullptr},
        ListsCase{"UnknownMembersAreIgnored", R"({"hard":[9],"later":true})", {9}, {}, CreatRandomLevel::kListedLevels,
                  nullptr},
        ListsCase{"NoAsset", nullptr, kHeldHard, kHeldSuperHard, kHeldMax, "no difficulty lists in lists.json"},
        ListsCase{"NotJson", R"({"hard":[9)", kHeldHard, kHeldSuperHard, kHeldMax, "lists.json are malformed"},
        ListsCase{"NotAnObject", "[9, 14]", kHeldHard, kHeldSuperHard, kHeldMax, "lists.json are malformed"},
        ListsCase{"ALevelAsText", R"({"hard":["9"]})", kHeldHard, kHeldSuperHard, kHeldMax, "lists.json are malformed"},
        ListsCase{"AListAsANumber", R"({"superHard":20})", kHeldHard, kHeldSuperHard, kHeldMax,
                  "lists.json are malformed"},
        ListsCase{"ARangeBeyond32Bits", R"({"maxLevel":4294967296})", kHeldHard, kHeldSuperHard, kHeldMax,
                  "lists.json are malformed"}),
    [](const ::testing::TestParamInfo<ListsCase>& row) { return std::string(row.param.name); });

}  // namespace

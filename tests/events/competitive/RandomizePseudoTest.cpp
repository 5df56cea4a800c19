/*
 * Checks how bot names are drawn from a pool. When the pool holds enough names and repeats are not
 * asked for, names are taken out as they are drawn and length is ignored. Otherwise each name is
 * an independent draw filtered by length, which may repeat or yield an empty text. The seeded
 * variant gives the same names for the same seed without disturbing the shared random sequence.
 * Scripted draws, fixed seeds and the log make these paths visible.
 */
#include "events/competitive/RandomizePseudo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "events/competitive/PseudoPool.h"
#include "support/EngineTest.h"

namespace {

class RandomizePseudoTest : public EngineTest {};

TEST_F(RandomizePseudoTest, APoolLargeEnoughGivesDistinctNamesInTheOrderDrawn) {
  PseudoPool pool{"Ten", {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"}};
  // Each draw indexes the names still left, in their original order: 9 takes Jon, 0 takes Ann, and
  // 7 in the remaining Bob to Ivy is Ivy. In the full pool, 7 would have been Hal.
  engine::Random::Script({9, 0, 7});
  EXPECT_EQ(RandomizePseudo::GetRandomPseudos(&pool, 3, false, 1, -1), (std::vector<std::string>{"Jon", "Ann", "Ivy"}));
  std::vector<std::string> all = RandomizePseudo::GetRandomPseudos(&pool, 10, false, 1, -1);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 10u);
}

TEST_F(RandomizePseudoTest, ATooSmallPoolSaysSoAndRepeatsAndMissingPoolsGiveNothing) {
  PseudoPool pool{"Small", {"Ann", "Bob"}};
  std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&pool, 49, false, 1, -1);
  EXPECT_EQ(names.size(), 49u);
  EXPECT_TRUE(engine::Log::Contains("Not enough element in Small to have no duplicate"));
  // With 49 independent draws from two names, missing one of them is practically impossible.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Ann", "Bob"}));
  PseudoPool empty{"Empty", {}};
  EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(&empty, 4, false, 1, -1).empty());
  EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(nullptr, 4, false, 1, -1).empty());
  EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(&pool, 0, false, 1, -1).empty());
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(nullptr, 1, -1), "");
}

TEST_F(RandomizePseudoTest, LengthBoundsAreExclusiveAndABadRangeGivesNothing) {
  PseudoPool pool{"Lengths", {"A", "Bo", "Cid", "Dana"}};
  // A name fits when its length is strictly between min and max, and a max of -1 means no upper
  // limit. So {2, 4} leaves only three-letter names, {3, 3} can match nothing, and {5, 3} is
  // reported as an error in its own words.
  struct Case {
    int min, max;
    std::set<std::string> possible;  // empty: the empty text
    const char* warning;
  } cases[] = {
      {1, -1, {"Bo", "Cid", "Dana"}, nullptr}, {2, 4, {"Cid"}, nullptr},
      {3, 3, {}, "No string selection found with min:3 max:3 return empty"},
      {5, 3, {}, "Error string size asked with min:5 max:3 return empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + " " + std::to_string(c.max));
    for (int seed = 0; seed < 20; ++seed) {
      // Cleared for each seed, so that a warning found below comes from this draw and not from an
      // earlier one.
      engine::Log::Clear();
      engine::Random::InitState(seed);
      std::string name = pool.GetRandomString(c.min, c.max);
      if (c.possible.empty()) {
        EXPECT_EQ(name, "");
        EXPECT_TRUE(engine::Log::Contains(c.warning));
      } else {
        EXPECT_TRUE(c.possible.count(name)) << name;
      }
    }
  }
  // One-character names: the repeating path finds none, the other takes them as they are.
  PseudoPool ones{"Ones", {"A", "B"}};
  // The list keeps the requested size even when no name fits: three empty texts, not an empty
  // list. Callers cannot take its size as proof of usable names.
  EXPECT_EQ(RandomizePseudo::GetRandomPseudos(&ones, 3, true, 1, -1), (std::vector<std::string>{"", "", ""}));
  std::vector<std::string> both = RandomizePseudo::GetRandomPseudos(&ones, 2, false, 1, -1);
  EXPECT_EQ(std::set<std::string>(both.begin(), both.end()), (std::set<std::string>{"A", "B"}));
}

TEST_F(RandomizePseudoTest, AnExactPoolGivesEachNameOnceAndOneLetterNamesOnlyWithoutRepeats) {
  PseudoPool exact{"Exact", {"Ann", "Bob", "Cid", "Dee"}};
  std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&exact, 4, false, 1, -1);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Ann", "Bob", "Cid", "Dee"}));
  PseudoPool letters{"Letters", {"A", "B", "C"}};
  names = RandomizePseudo::GetRandomPseudos(&letters, 3, false, 1, -1);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"A", "B", "C"}));
  engine::Log::Clear();
  // Five names from a pool of three force the repeating path although the flag is false, and there
  // the exclusive minimum of 1 rules out every one-letter name.
  names = RandomizePseudo::GetRandomPseudos(&letters, 5, false, 1, -1);  // repeating: two or more letters only
  EXPECT_EQ(names, std::vector<std::string>(5, ""));
  EXPECT_TRUE(engine::Log::Contains("No string selection found with min:1 max:-1 return empty"));
}

TEST_F(RandomizePseudoTest, ASeededDrawRepeatsItselfAndLeavesTheSharedSequenceAsItWas) {
  PseudoPool pool{"Ten", {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"}};
  engine::Random::InitState(5);
  // A copy taken before the seeded draws. It serves as the reference: if those draws had advanced
  // the shared generator, the ranges compared at the end would drift apart.
  engine::Random::Generator untouched = engine::Random::Global();
  const std::vector<std::string> first = RandomizePseudo::GetSeededPseudos(&pool, 6, 42);
  EXPECT_EQ(RandomizePseudo::GetSeededPseudos(&pool, 6, 42), first);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), untouched.Range(0, 1000)) << i;
}

}  // namespace

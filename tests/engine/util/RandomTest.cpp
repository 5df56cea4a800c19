/*
 * Fixes the exact number sequence of the seeded generator and the bounds of its integer, float and
 * disc draws. The global functions share one generator, which InitState and Reset reseed, and a
 * script of prepared results can answer in its place. Tests that touch this shared state reset or
 * reseed it first, so they do not depend on their order.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(RandomTest, SequenceForASeedIsFixed) {
  // Seeded tests and replays depend on these exact numbers.
  Random::Generator g(42);
  EXPECT_EQ(g.NextUInt(), 4076870683u);
  EXPECT_EQ(g.NextUInt(), 2922739962u);
  EXPECT_EQ(g.NextUInt(), 1700172395u);
  EXPECT_EQ(g.NextUInt(), 2620808347u);
  // A second generator is needed because g has already moved on by four draws.
  Random::Generator h(42);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(h.Range(4, 7));
  EXPECT_EQ(draws, (std::vector<int>{5, 4, 6, 5, 6, 4, 6, 6}));
}

// The generators run in lockstep: each turn takes one integer and one float from every one of
// them. An extra draw on any side would shift all the results after it.
TEST(RandomTest, SameSeedGivesTheSameMixedSequenceAndTheGlobalMatches) {
  Random::Generator a(7), b(7), other(8);
  Random::InitState(7);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int n = a.Range(0, 1000);
    EXPECT_EQ(n, b.Range(0, 1000));
    EXPECT_EQ(n, Random::Range(0, 1000));
    float f = a.Range(-1.f, 1.f);
    EXPECT_EQ(f, b.Range(-1.f, 1.f));
    EXPECT_EQ(f, Random::Range(-1.f, 1.f));
    differs |= n != other.Range(0, 1000);
    // The result is dropped; the draw just keeps this generator at the same position as the
    // others.
    other.Range(-1.f, 1.f);
  }
  EXPECT_TRUE(differs);
  Random::Reset();
  EXPECT_EQ(Random::Value(), Random::Generator(Random::kDefaultSeed).Value());
}

TEST(RandomTest, IntRangeYieldsTheBottomButNeverTheTop) {
  // The last two ranges touch the limits of int, where computing a bound carelessly would
  // overflow.
  const std::pair<int, int> ranges[] = {{4, 7}, {0, 2}, {-3, 2}, {0, 1}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 5}};
  Random::Generator g(123);
  for (const auto& [lo, hi] : ranges) {
    SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int n = g.Range(lo, hi);
      ASSERT_GE(n, lo);
      ASSERT_LT(n, hi);
      seen.insert(n);
    }
    // Subtracting in 64 bits keeps the count right for any pair of ints; -3 to 2 gives 5 values,
    // -3 up to 1.
    EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(hi) - lo));  // every value, bottom included
  }
  // This span is 2^32 - 1, more than an int can hold.
  for (int i = 0; i < 2000; ++i) EXPECT_NE(g.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, EmptyIntRangeGivesItsMinimum) {
  Random::Generator g(1);
  EXPECT_EQ(g.Range(5, 5), 5);
  // Reversed integer bounds are not swapped but count as empty and give the first argument, unlike
  // the float ranges below, where 3 to -1 draws between the two.
  EXPECT_EQ(g.Range(5, 3), 5);
}

TEST(RandomTest, FloatDrawsStayInsideTheirBounds) {
  const std::pair<float, float> ranges[] = {{-22.3f, 22.3f}, {4.f, 7.25f}, {0.1f, 0.3f}, {3.f, -1.f}, {2.f, 2.f}};
  Random::Generator g(99);
  for (const auto& [a, b] : ranges) {
    float lo = std::min(a, b), hi = std::max(a, b);
    // Each starts at the opposite end, so the first draw already replaces it or equals it.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 5000; ++i) {
      float f = g.Range(a, b);
      ASSERT_GE(f, lo);
      ASSERT_LE(f, hi);
      seenLo = std::min(seenLo, f);
      seenHi = std::max(seenHi, f);
    }
    EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f);  // the draws spread over the whole range
    EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
  }
  for (int i = 0; i < 5000; ++i) {
    float v = g.Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
  }
}

TEST(RandomTest, InsideUnitCircleCoversTheDisc) {
  Random::Generator g(5);
  int quadrants[4] = {};
  for (int i = 0; i < 2000; ++i) {
    Vector2 p = g.InsideUnitCircle();
    ASSERT_LE(p.SqrMagnitude(), 1.f);
    // x sets bit 0 and y sets bit 1, so a point with negative x and positive y counts in slot 2.
    // An even spread puts about 500 of the 2000 points in each.
    ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
  }
  for (int q : quadrants) EXPECT_GT(q, 400);
}

}  // namespace

namespace {

TEST(RandomScriptTest, ScriptedResultsComeDrawByDrawThenTheSequenceGoesOnUntouched) {
  Random::Reset();
  // This is a copy, so it keeps the state from before the script and can show what the global
  // generator should give next.
  Random::Generator unscripted = Random::Global();
  Random::Script({0.25, 3, 0.75});
  EXPECT_EQ(Random::ScriptedLeft(), 3u);
  EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
  EXPECT_EQ(Random::Range(0, 5), 3);
  EXPECT_FLOAT_EQ(Random::Range(0.5f, 1.f), 0.75f);
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
  // The generator did not move while the script answered.
  EXPECT_EQ(Random::Range(0, 1000), unscripted.Range(0, 1000));
  EXPECT_EQ(Random::Value(), unscripted.Value());
}

TEST(RandomScriptTest, AResultOutsideTheDrawIsClampedWithAWarningAndResetDropsTheRest) {
  struct Case {
    double scripted;
    int low, high;  // a whole-number draw in [low, high)
    // 7 is cut to 4, the highest whole number below 5, and 2.9 loses its fraction. The empty draw
    // [3, 3) still allows 3, which is why the warning check uses the larger of low and high - 1.
    int expected;
  } cases[] = {{7, 0, 5, 4}, {-2, 0, 5, 0}, {2.9, 0, 5, 2}, {3, 3, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scripted);
    Log::Clear();
    Random::Script({c.scripted});
    EXPECT_EQ(Random::Range(c.low, c.high), c.expected);
    EXPECT_EQ(Log::Contains("outside"), c.scripted < c.low || c.scripted > std::max(c.low, c.high - 1));
  }
  Random::Script({1.5});
  EXPECT_FLOAT_EQ(Random::Value(), 1.f);
  Random::Script({0.1, 0.2});
  Random::Reset();
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
  Random::Generator fresh;
  EXPECT_EQ(Random::Value(), fresh.Value());
}

}  // namespace

namespace {

// Here the smaller bound is the excluded one: 10 and 1 give 2 to 10, the mirror image of Range.
// Equal bounds give that number.
TEST(RandomTest, TheLargerBoundFirstDrawsAboveTheSmallerUpToTheLargerIncluded) {
  Random::Generator g(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(g.RangeFromLarger(10, 1));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(g.RangeFromLarger(4, 4), 4);
  EXPECT_EQ(g.RangeFromLarger(1, 0), 1);
  Random::Script({1});
  EXPECT_EQ(Random::RangeFromLarger(10, 1), 2) << "a scripted result is clamped into the draw";
  Random::Reset();
}

}  // namespace

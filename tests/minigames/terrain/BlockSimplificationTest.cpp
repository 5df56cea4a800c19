/*
 * Checks how the outline of a dug terrain block is thinned out and cut into the open or closed
 * chains used as colliders. Shapes are made by subtracting a brush from a square with Clipper,
 * then passed through Simplify and SplitChains. Both read static bounds and a static epsilon, so
 * the fixture sets these again before each test. Edges lying on the bounds must give no collider.
 */
#include "minigames/terrain/BlockSimplification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "minigames/terrain/VectorEx.h"

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// World units are scaled by 100000 to integers, so 0.85 becomes 85000.
constexpr int64_t S = 85000;  // a block of 0.85

// Runs from the top left down and round counter-clockwise, with y pointing up.
Path Square(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}}; }

Path Circle(double cx, double cy, double r, int n = 48) {
  Path p;
  for (int i = 0; i < n; ++i) {
    // Starts at the lowest point and goes clockwise, the opposite way to Square, as a hole does.
    double a = -M_PI / 2 - 2 * M_PI * i / n;
    p.push_back({static_cast<int64_t>(cx + r * std::cos(a)), static_cast<int64_t>(cy + r * std::sin(a))});
  }
  return p;
}

// With the non-zero rule a simple path is filled whichever way it winds, so block and brush may
// run in opposite directions. A brush wholly inside gives two paths, the outer square and the
// hole.
Paths Dig(const Path& block, const Path& brush) {
  ClipperLib::Clipper c;
  c.AddPath(block, ClipperLib::ptSubject, true);
  c.AddPath(brush, ClipperLib::ptClip, true);
  Paths out;
  c.Execute(ClipperLib::ctDifference, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return out;
}

// Both ends must share the same border line; an edge that only touches a border with one end does
// not count.
bool OnBorder(const IntPoint& a, const IntPoint& b) {
  auto on = [](int64_t v) { return v == 0 || v == S; };
  return (a.X == b.X && on(a.X)) || (a.Y == b.Y && on(a.Y));
}

class BlockSimplificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BlockSimplification::epsilon = 850;  // 1% of the block
    BlockSimplification::currentLowerPoint = {0, 0};
    BlockSimplification::currentUpperPoint = {S, S};
  }
  size_t ChainsOf(const Paths& outlines, bool checkBorders = true) {
    size_t count = 0;
    for (const Path& o : outlines) {
      for (const Path& chain : BlockSimplification::SplitChains(BlockSimplification::Simplify(o))) {
        ++count;
        // Comparing i + 1 with the size avoids size() - 1, which would wrap round for an empty
        // chain.
        for (size_t i = 0; i + 1 < chain.size() && checkBorders; ++i)
          EXPECT_FALSE(OnBorder(chain[i], chain[i + 1])) << "collider on a block border";
      }
    }
    return count;
  }
};

TEST(VectorExTest, WorldToIntegerTruncatesAndGuardsInfinity) {
  EXPECT_EQ(VectorEx::ToInt64(0.85f), 85000);
  // Truncation goes towards zero: rounding down would give -123457.
  EXPECT_EQ(VectorEx::ToInt64(-1.234567f), -123456);
  // Casting an infinite or NaN float to an integer is undefined in C++, so the conversion must
  // return a fixed value.
  EXPECT_EQ(VectorEx::ToInt64(std::numeric_limits<float>::infinity()), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(VectorEx::ToInt64(std::nanf("")), std::numeric_limits<int64_t>::min());
  EXPECT_NEAR(VectorEx::ToFloat(85000), 0.85f, 1e-6f);
}

TEST_F(BlockSimplificationTest, ChainsPerBlockShape) {
  struct Case {
    const char* name;
    Paths outlines;
    size_t chains;
  };
  const Case cases[] = {
      {"full inner block", {Square(0, 0, S, S)}, 0},
      {"hole inside the block", Dig(Square(0, 0, S, S), Circle(S / 2.0, S / 2.0, S / 4.0)), 1},
      {"bite out of the left border", Dig(Square(0, 0, S, S), Circle(0, S / 2.0, S / 3.0)), 1},
      {"cut right through", Dig(Square(0, 0, S, S), Square(-10, S / 3, S + 10, 2 * S / 3)), 2},
      {"empty", {Path{}}, 0},
  };
  // The hole case has two outlines but one chain, because the outer square lies fully on the
  // bounds and adds none. The cut leaves two pieces with one new edge each.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChainsOf(c.outlines), c.chains);
  }
}

TEST_F(BlockSimplificationTest, OuterEdgeOfTheTerrainGetsItsWall) {
  // A corner block: bounds pushed one block out on the left and bottom.
  BlockSimplification::currentLowerPoint = {-S, -S};
  // With the lower bound at -S, the edges at x = 0 and y = 0 are no longer on it, while those at S
  // still are. What remains is (0,S), (0,0), (S,0).
  auto chains = BlockSimplification::SplitChains(Square(0, 0, S, S));
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].size(), 3u) << "left then bottom edge, one chain";
}

TEST_F(BlockSimplificationTest, LoopClearOfBoundsIsOneClosedChain) {
  Path hole = Circle(S / 2.0, S / 2.0, S / 4.0);
  auto chains = BlockSimplification::SplitChains(hole);
  ASSERT_EQ(chains.size(), 1u);
  // The first point is repeated at the end to close the loop, so 48 points become 49.
  EXPECT_EQ(chains[0].size(), hole.size() + 1);
  EXPECT_EQ(chains[0].front(), chains[0].back());
}

TEST_F(BlockSimplificationTest, SimplifyDropsInnerPointsButKeepsThoseOnTheBounds) {
  BlockSimplification::epsilon = 3000;
  Path bite = Dig(Square(0, 0, S, S), Circle(0, S / 2.0, S / 3.0, 96))[0];
  Path simple = BlockSimplification::Simplify(bite);
  EXPECT_LT(simple.size(), bite.size() / 2);
  for (const IntPoint& p : bite) {
    bool onBound = p.X == 0 || p.Y == 0 || p.X == S || p.Y == S;
    if (onBound) {
      // Points on the bounds are where chains begin and end, so thinning must not drop them even
      // at a large epsilon.
      EXPECT_NE(std::find(simple.begin(), simple.end(), p), simple.end()) << p.X << "," << p.Y;
    }
  }
  BlockSimplification::epsilon = 0;
  EXPECT_EQ(BlockSimplification::Simplify(bite), bite) << "no epsilon, no simplification";
}

}  // namespace
